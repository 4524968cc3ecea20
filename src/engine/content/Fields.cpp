/*
 * Does the parts of `Fields` that need no template: tracking which fields were read, finding
 * objects by path and binding actions. An action is found by running the target component's own
 * `Describe` in a search mode, where `sought` is set and `Action` fills in the handler. Errors go
 * through `Node::Fail`, which adds the place in the content.
 */
#include "engine/content/Fields.h"

#include <algorithm>

#include "engine/content/ObjectBuilder.h"

namespace Engine {
namespace {

/// The pieces of "path:Type.name(argument)".
struct ActionText {
    // "Tabs:Shop.Select(2)" gives the argument "2", the path "Tabs", the type "Shop" and the name
    // "Select". The argument is cut off first and the path next, so dots or colons in the
    // argument, or dots in a path such as "../Tabs", do not mislead the later steps. `type` and
    // `name` point into the action's text, which must outlive them.
    explicit ActionText(const Node& action) {
        std::string_view rest = action.Text();
        if (const auto open = rest.find('('); open != rest.npos && rest.ends_with(')')) {
            argument = action.WithText(std::string(rest.substr(open + 1, rest.size() - open - 2)));
            rest = rest.substr(0, open);
        }
        if (const auto colon = rest.find(':'); colon != rest.npos) {
            path = action.WithText(std::string(rest.substr(0, colon)));
            rest.remove_prefix(colon + 1);
        }
        const auto dot = rest.find('.');
        if (dot == rest.npos) action.Fail("an action is written Type.Action");
        type = rest.substr(0, dot);
        name = rest.substr(dot + 1);
    }

    std::optional<Node> path, argument;
    std::string_view type, name;
};

}  // namespace

Fields& Fields::Check(bool holds, std::string_view name, std::string_view complaint) {
    // A search reads no fields, so a complaint about their values would mean nothing.
    if (holds || sought) return *this;
    const Node* value = source.Find(name);
    (value ? *value : source).Fail(fmt::format("'{}' {}", name, complaint));
}

const Node* Fields::Take(std::string_view name) {
    const Node* value = source.Find(name);
    if (value) taken.push_back(value);
    return value;
}

void Fields::RejectUnknown() const {
    // Compares addresses, not contents: `Take` noted pointers into this same `source`, and two
    // fields may hold equal values.
    for (const auto& [key, value] : source.Entries())
        if (std::ranges::find(taken, &value) == taken.end()) key.Fail("unknown field '" + key.Text() + "'");
}

SceneObject& Fields::FindObject(const Node& path) const {
    const auto found = context ? context->Find(path.Text()) : nullptr;
    // A scene's roots hang under a nameless holder while they are built; it is only there to be passed through.
    if (!found || found->Name().empty()) path.Fail("there is no object at '" + path.Text() + "'");
    return *found;
}

std::any Fields::FindAction(const Node& action) const {
    const ActionText text(action);
    const auto& type = ObjectBuilder::TypeNamed(text.type, action);

    // With a path only that object is tried; without one the search climbs from `context` through
    // its parents.
    for (Ref<SceneObject> at = text.path ? &FindObject(*text.path) : context; at;
         at = text.path ? nullptr : at->Parent()) {
        for (const auto& component : at->GetComponents<Component>()) {
            if (!type.matches(*component)) continue;
            SoughtAction soughtAction{text.name, text.argument};
            // An empty node has no fields, so `Describe` leaves the live component's values as
            // they are.
            Fields search(Node(), context);
            search.sought = &soughtAction;
            component->Describe(search);
            // The handler is also missing when an argument is given to an action that takes none.
            if (!soughtAction.handler.has_value()) action.Fail("unknown action '" + action.Text() + "'");
            return std::move(soughtAction.handler);
        }
    }
    action.Fail(fmt::format("found no {} for the action '{}'", text.type, action.Text()));
}

std::span<const Node> Fields::Items(const Node& node, std::size_t count) {
    // An empty value is refused too, although `Node::Items` would take it as an empty list.
    if (!node.IsList() || node.Items().size() != count) node.Fail(fmt::format("expected a list of {}", count));
    return node.Items();
}

void Fields::Read(const Node& node, Vec2& out) {
    if (node.IsNumber()) {
        out = Vec2(node.Number());
    } else {
        const auto [x, y] = ReadNew<std::array<float, 2>>(node);
        out = {x, y};
    }
}

void Fields::Read(const Node& node, Color& out) {
    const auto color = Color::FromHex(node.Text());
    if (!color) node.Fail("expected a colour such as \"#ffd873\"");
    out = *color;
}

void Fields::Read(const Node& node, Rect& out) {
    // The order is left, top corner values first: [0, 0, 16, 8] gives the corners (0, 0) and (16,
    // 8).
    const auto [minX, minY, maxX, maxY] = ReadNew<std::array<float, 4>>(node);
    out = {{minX, minY}, {maxX, maxY}};
}

}  // namespace Engine
