/*
 * Offers lookups and scene loading as free functions over the World, which holds all the state.
 * Searches walk the roots in World order and return the first active match, or an empty handle.
 */
#include "engine/scene/Scenes.h"

#include "engine/content/Content.h"
#include "engine/scene/World.h"

namespace Engine::Scenes {
namespace {

Ref<SceneObject> FindTagBelow(SceneObject& object, std::string_view tag) {
    // Nothing below an inactive object can be active, so the whole branch is skipped.
    if (!object.IsActive()) return nullptr;
    if (object.Tag() == tag) return object;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (auto found = FindTagBelow(object.Child(i), tag)) return found;
    return nullptr;
}

}  // namespace

void Load(std::string_view name, LoadMode mode) {
    // Asks for the content here so that a failure reaches the caller and not the end of the frame.
    Content::Document("scenes/" + std::string(name));
    GetSystem<World>().LoadLater(std::string(name), mode);
}

bool IsLoading() {
    return GetSystem<World>().IsLoading();
}

Event<Scene&, LoadMode>& Loaded() {
    return GetSystem<World>().sceneLoaded;
}

Scene& Active() {
    return GetSystem<World>().ActiveScene();
}

std::vector<Ref<SceneObject>> Roots() {
    return GetSystem<World>().Roots();
}

Ref<SceneObject> Find(std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& root : Roots()) {
        if (root->Name() != path.substr(0, slash)) continue;
        // Several roots may share a name, so a failed search below one moves on to the next.
        const auto found = slash == path.npos ? root : root->Find(path.substr(slash + 1));
        if (found && found->IsActive()) return found;
    }
    return nullptr;
}

Ref<SceneObject> FindWithTag(std::string_view tag) {
    for (const auto& root : Roots())
        if (auto found = FindTagBelow(*root, tag)) return found;
    return nullptr;
}

}  // namespace Engine::Scenes
