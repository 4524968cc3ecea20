/*
 * Keeps the tree of scene objects. Each placed object is owned by one vector, either its parent's
 * children or the roots of its scene, and only a root stores a scene pointer, so deeper objects
 * find theirs through their parents. A change of parent or scene goes through MoveTo, which
 * detaches, inserts and then refreshes. A refresh settles the active flags of the whole subtree
 * before the World runs hooks, so a hook never meets a half-updated branch.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name) : name(std::move(name)) {
    // The raw pointer stays good when the vector of components grows, because the vector holds
    // pointers and not the transforms themselves.
    transform = &static_cast<Transform&>(Attach(std::make_unique<Transform>()));
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    auto& object =
        GetSystem<World>().Adopt(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))), parent.Get());
    object.RefreshActive();
    return object;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LAYER_COUNT) throw std::out_of_range("No layer " + std::to_string(value));
    layer = value;
}

Scene& SceneObject::GetScene() const {
    if (parent) return parent->GetScene();
    if (!scene) throw std::logic_error("'" + name + "' is in no scene");
    return *scene;
}

void SceneObject::SetActive(bool value) {
    activeSelf = value;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    if (UpdateActiveFlags()) GetSystem<World>().Reconcile(*this);
}

bool SceneObject::UpdateActiveFlags() {
    // A root counts as active only while it has a scene. For example, a child with its own switch
    // on under an inactive parent gets false.
    const bool wanted = activeSelf && !retired && (parent ? parent->active : scene != nullptr);
    // The children's flags depend on this one, so when it stays the same the walk can stop here.
    if (wanted == active) return false;
    active = wanted;
    if (!active) ++deactivations;
    for (const auto& child : children) child->UpdateActiveFlags();
    return true;
}

void SceneObject::Destroy() {
    GetSystem<World>().DestroyLater(*this);
}

void SceneObject::DestroyNow() {
    const Ref<SceneObject> self = this;
    // A retired object is already being destroyed, so a hook that asks again changes nothing.
    if (!retired) GetSystem<World>().DestroyNow({&self, 1});
}

void SceneObject::ExpireAll() {
    Expire();
    for (const auto& component : components) component->Expire();
    for (const auto& child : children) child->ExpireAll();
}

void SceneObject::KeepAcrossScenes() {
    MoveTo(nullptr, &GetSystem<World>().KeptScene(), Keep::World);
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent && newParent->IsWithin(*this)) throw std::logic_error("'" + name + "' cannot go inside itself");
    // A destroyed object is in no scene, and GetScene would throw for it.
    if (IsAlive()) MoveTo(newParent.Get(), &GetScene(), keep);
}

void SceneObject::MoveTo(SceneObject* newParent, Scene* newScene, Keep keep) {
    if (!IsAlive()) return;
    // Must be read before Detach, since the old parent is part of the world placement.
    const Affine placement = transform->Matrix();
    // Under the same parent the local values still fit, and Place would only rewrite them, for
    // instance turning a yaw of 30 into 0.
    const bool staysPut = newParent == parent;
    Insert(Detach(), newParent, newScene);
    if (keep == Keep::World && !staysPut) transform->Place(placement);
    RefreshActive();
}

SceneObject& SceneObject::Insert(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene) {
    SceneObject& inserted = *object;
    inserted.parent = parent;
    inserted.scene = parent ? nullptr : scene;
    inserted.transform->Invalidate();
    inserted.Siblings().push_back(std::move(object));
    return inserted;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = Siblings();
    const auto place = siblings.begin() + SiblingIndex();
    // Ownership has to leave the vector before the erase, which would otherwise delete the object.
    // The parent and scene are cleared last because Siblings needs them.
    auto self = std::move(*place);
    siblings.erase(place);
    parent = nullptr;
    scene = nullptr;
    return self;
}

std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
    return parent ? parent->children : GetScene().roots;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp<int>(index, 0, siblings.size() - 1);
    // With A B C D, moving A to 2 gives B C A D, and moving D to 1 gives A D B C; the others keep
    // their order.
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

void SceneObject::SetAsLastSibling() {
    SetSiblingIndex(Siblings().size());
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* at = this;
    while (at && !path.empty()) {
        const std::string_view step = path.substr(0, path.find('/'));
        // Drops the step and its slash: "Body/Head" loses 5 characters, then "Head" loses min(5,
        // 4) and the path is empty.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
        if (step == "..") {
            at = at->parent;
        } else if (step != ".") {
            const auto child = std::ranges::find_if(at->children, [&](auto& c) { return c->name == step; });
            at = child == at->children.end() ? nullptr : child->get();
        }
    }
    return at;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->owner = this;
    // An object that is already destroyed still takes ownership, but handles to the new component
    // die at once.
    if (!IsAlive()) component->Expire();
    return *components.emplace_back(std::move(component));
}

}  // namespace Engine
