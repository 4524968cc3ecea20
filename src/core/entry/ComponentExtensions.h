#pragma once

#include "engine/scene/SceneObject.h"

namespace Common::Utilities::ComponentExtensions {

/// The `T` on the object of `child`, added when it has none.
template <class T>
Engine::Ref<T> GetOrAddComponent(const Engine::Component& child) {
    if (auto found = child.GetComponent<T>()) return found;
    return child.Owner().AddComponent<T>();
}

}  // namespace Common::Utilities::ComponentExtensions
