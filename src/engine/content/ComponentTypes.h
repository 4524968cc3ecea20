/*
 * Maps each name to two functions made for its component type, one to create it and one to
 * recognise it, so that code which has only the name can do both.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

/// The names by which content may ask for components.
class ComponentTypes {
public:
    struct Type {
        std::unique_ptr<Component> (*make)();
        bool (*matches)(const Component&);  ///< True for subclasses too.
    };

    template <std::derived_from<Component> T>
    ComponentTypes& Add(std::string name) {
        // Adding a name again replaces its type.
        types[std::move(name)] = {
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; },
        };
        return *this;
    }

    // Gives null for an unknown name. The pointer outlasts later calls of `Add`, as map entries do
    // not move.
    const Type* Find(std::string_view name) const {
        const auto found = types.find(name);
        return found == types.end() ? nullptr : &found->second;
    }

private:
    std::map<std::string, Type, std::less<>> types;
};

}  // namespace Engine
