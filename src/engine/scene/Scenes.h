#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The objects that one file under `content/scenes/` brought, and those made while it was the active scene.
class Scene final : public Tracked {
public:
    explicit Scene(std::string name) : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    int RootCount() const { return static_cast<int>(roots.size()); }
    SceneObject& Root(int index) const { return *roots.at(index); }

private:
    friend class SceneObject;
    friend class World;

    std::string name;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

enum class LoadMode {
    Single,    ///< Destroys every loaded scene first; the new one becomes the active scene.
    Additive,  ///< Joins the loaded scenes and leaves the active scene as it is.
};

namespace Scenes {

/// Loads at the end of the frame. A missing or unreadable file throws now.
void Load(std::string_view name, LoadMode mode = LoadMode::Single);
bool IsLoading();
/// Raised after a scene's objects are created and enabled, and before they start.
Event<Scene&, LoadMode>& Loaded();
/// Where new objects go. Before the first load it is an empty scene without a name.
Scene& Active();

/// The root objects of all loaded scenes, then those kept across loads.
std::vector<Ref<SceneObject>> Roots();
/// The first active object at a path that starts with a root's name, such as "Hud/Pause".
Ref<SceneObject> Find(std::string_view path);
Ref<SceneObject> FindWithTag(std::string_view tag);

/// Every `T` on an active object. It walks all scenes: keep it off the frame path.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const auto& root : Roots())
        if (root->IsActive())
            for (const auto& component : root->template GetComponentsInChildren<T>()) found.push_back(component);
    return found;
}

template <class T>
Ref<T> FindComponent() {
    for (const auto& root : Roots())
        if (root->IsActive())
            if (auto found = root->template GetComponentInChildren<T>()) return found;
    return nullptr;
}

}  // namespace Scenes
}  // namespace Engine
