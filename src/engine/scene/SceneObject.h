#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

class Scene;

/// A named node of a scene. It owns its components and its children; everything else holds a `Ref` to it.
class SceneObject final : public Tracked {
public:
    static constexpr int LAYER_COUNT = 32;

    /// A new, active, empty object under `parent`, or at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    /// The names from the root down, such as "Hud/Pause".
    std::string Path() const;
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    /// The physics layer, 0 to 31.
    int Layer() const { return layer; }
    void SetLayer(int value);

    Transform& GetTransform() const { return *transform; }
    Scene& GetScene() const;

    /// The object's own switch, whatever its parents' say.
    bool IsActiveSelf() const { return activeSelf; }
    /// This object and all its parents are switched on.
    bool IsActive() const { return active; }
    /// Runs the created, enabled or disabled hooks at once, down the hierarchy.
    void SetActive(bool value);
    /// How often the object has gone from active to inactive.
    std::uint32_t DeactivationCount() const { return deactivations; }

    /// Destroys the object with its children at the end of the frame.
    void Destroy();
    /// Handles die at once; the memory stays until the end of the frame, so a hook may destroy its own object.
    void DestroyNow();
    /// Makes this a root object that no scene load destroys.
    void KeepAcrossScenes();

    enum class Keep { Local, World };
    Ref<SceneObject> Parent() const { return parent; }
    /// Becomes the last child of `newParent`, or a root object when that is empty.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::Local);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    int SiblingIndex() const;
    /// Clamps `index` to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Follows a relative path such as "Body/Head", "../Label" or "."; inactive objects count.
    Ref<SceneObject> Find(std::string_view path);

    /// Adds a component; on an active object it is created and enabled at once.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        const Ref<T> added = component.get();
        Attach(std::move(component)).Reconcile();
        return added;
    }

    /// The first component that is a `T`, which may be an interface.
    template <class T>
    Ref<T> GetComponent() const {
        for (const auto& component : components)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        Collect(found);
        return found;
    }

    /// Searches this object, then its parents.
    template <class T>
    Ref<T> GetComponentInParent() const {
        if (auto found = GetComponent<T>()) return found;
        return parent ? parent->GetComponentInParent<T>() : nullptr;
    }

    /// Searches this object, then its children, depth first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        if (auto found = GetComponent<T>()) return found;
        for (const auto& child : children)
            if (includeInactive || child->activeSelf)
                if (auto found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        CollectBelow(found, includeInactive);
        return found;
    }

    /// Calls `visit(Component&)` for each created component while the object stays active, logging what it throws.
    template <class Visit>
    void Notify(Visit visit) {
        for (std::size_t i = 0; active && i < components.size(); ++i)
            if (components[i]->created) Log::Guard([&] { visit(*components[i]); });
    }

private:
    friend class Component;
    friend class ObjectBuilder;
    friend class Template;
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string name);

    Component& Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<SceneObject>>& Siblings() const;
    /// Makes a detached object the last child of `parent` or, without one, the last root of `scene`.
    static SceneObject& Insert(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene);
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(SceneObject* newParent, Scene* newScene, Keep keep);
    /// Brings the `active` flags of this subtree up to date, then runs the hooks that are due.
    void RefreshActive();
    /// Returns whether anything changed.
    bool UpdateActiveFlags();
    void ExpireAll();

    template <class T>
    void Collect(std::vector<Ref<T>>& found) const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) found.emplace_back(match);
    }

    template <class T>
    void CollectBelow(std::vector<Ref<T>>& found, bool includeInactive) const {
        Collect(found);
        for (const auto& child : children)
            if (includeInactive || child->activeSelf) child->CollectBelow(found, includeInactive);
    }

    std::string name, tag;
    int layer = 0;
    bool activeSelf = true, active = false, retired = false;
    std::uint32_t deactivations = 0;
    Scene* scene = nullptr;  ///< Set on root objects only.
    SceneObject* parent = nullptr;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<SceneObject>> children;
};

template <class T>
Ref<T> Component::GetComponent() const {
    return owner->GetComponent<T>();
}

}  // namespace Engine
