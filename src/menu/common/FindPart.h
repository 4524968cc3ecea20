#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string_view>

#include "engine/scene/SceneObject.h"

namespace XLQ::Entry::Common {

/// The component T on the object at `path` below `owner`, for widgets that find their parts by name. A part that is
/// not there throws, naming the widget and the path, unless it may be left out.
template <class T>
Engine::Ref<T> FindPart(Engine::SceneObject& owner, std::string_view path, std::string_view widget,
                        bool required = true) {
    const auto found = owner.Find(path);
    const auto part = found ? found->GetComponent<T>() : nullptr;
    if (!part && required) throw std::logic_error(fmt::format("The {} lacks its part {}", widget, path));
    return part;
}

}  // namespace XLQ::Entry::Common
