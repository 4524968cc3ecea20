#pragma once

#include <any>
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/EnumNames.h"
#include "engine/content/Node.h"
#include "engine/scene/Event.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// What a `Describe` method lists its authored fields to: `fields("period", period)("blade", blade);`
/// A field that the content leaves out keeps its default; one that nobody lists is an error. A field may be:
///
/// - a bool, number, string, `Vec2` ([x, y], or one number for both), `Color` or `Rect`;
/// - an enumeration that has `EnumNames`;
/// - a record with its own `Describe`, or any type with `static T FromContent(const Node&)`;
/// - a vector, array, pair, map, optional or shared_ptr of these;
/// - a `Ref` to an object or component, authored as a relative path: ".", "Blade", "../Label";
/// - an `Event`, authored as one action or a list of them. "Shop.Close" binds that action of the nearest `Shop` on
///   this object or above it, "Tabs:Shop.Close" looks at a path instead, and "Shop.Select(2)" fixes the argument.
class Fields {
public:
    /// Reads any field type on its own. Paths and actions need `context`, the object they start from.
    template <class T>
    static T Parse(const Node& node, SceneObject* context = nullptr) {
        T value{};
        Fields(node, context).Read(node, value);
        return value;
    }

    /// Reads the map `node` through `record.Describe`.
    template <class T>
    static void Fill(T& record, const Node& node, SceneObject* context = nullptr) {
        Fields fields(node, context);
        record.Describe(fields);
        fields.RejectUnknown();
    }

    template <class T>
    Fields& operator()(std::string_view name, T& field) {
        if (const Node* value = Take(name)) Read(*value, field);
        return *this;
    }

    /// A field that has no sensible default.
    template <class T>
    Fields& Required(std::string_view name, T& field) {
        Check(source.Find(name) != nullptr, name, "is required");
        return (*this)(name, field);
    }

    /// Rejects what was read, at the line of field `name`: `Check(period > 0, "period", "must be positive")`.
    Fields& Check(bool holds, std::string_view name, std::string_view complaint);

    /// Offers a method with at most one parameter to the events of other components.
    template <class Target, class Class, class... Args>
    Fields& Action(std::string_view name, Target* target, void (Class::*method)(Args...)) {
        static_assert(sizeof...(Args) <= 1);
        if (!sought || sought->name != name) return *this;
        if (!sought->argument) {
            sought->handler = Handler<Args...>(target, method);
        } else if constexpr (sizeof...(Args) == 1) {
            auto argument = Parse<std::decay_t<Args>...>(*sought->argument, context);
            sought->handler = Handler<>(target, [=] { (target->*method)(argument); });
        }
        return *this;
    }

    /// The map being read, for errors that are only found later.
    const Node& Source() const { return source; }

private:
    friend class ObjectBuilder;

    /// Set while `Describe` runs only to find an action.
    struct SoughtAction {
        std::string_view name;
        std::optional<Node> argument;
        std::any handler;
    };

    Fields(Node source, SceneObject* context) : source(std::move(source)), context(context) {}

    const Node* Take(std::string_view name);
    void RejectUnknown() const;
    SceneObject& FindObject(const Node& path) const;
    std::any FindAction(const Node& action) const;
    static std::span<const Node> Items(const Node& node, std::size_t count);

    void Read(const Node& node, Node& out) { out = node; }
    void Read(const Node& node, bool& out) { out = node.Bool(); }
    void Read(const Node& node, std::string& out) { out = node.Text(); }
    void Read(const Node& node, Vec2& out);
    void Read(const Node& node, Color& out);
    void Read(const Node& node, Rect& out);

    template <class T>
    void Read(const Node& node, T& out) {
        if constexpr (std::is_integral_v<T>) {
            if (!std::in_range<T>(node.Integer())) node.Fail(node.Text() + " is out of range");
            out = static_cast<T>(node.Integer());
        } else if constexpr (std::is_floating_point_v<T>) {
            out = static_cast<T>(node.Number());
        } else if constexpr (std::is_enum_v<T>) {
            const auto value = EnumNamed<T>(node.Text());
            if (!value) node.Fail("unknown value '" + node.Text() + "'");
            out = *value;
        } else if constexpr (requires { T::FromContent(node); }) {
            out = T::FromContent(node);
        } else {
            Fill(out, node, context);
        }
    }

    template <class T>
    T ReadNew(const Node& node) {
        return Parse<T>(node, context);
    }

    template <class T>
    void Read(const Node& node, std::vector<T>& out) {
        out.clear();
        for (const Node& item : node.Items()) out.push_back(ReadNew<T>(item));
    }

    template <class T, std::size_t N>
    void Read(const Node& node, std::array<T, N>& out) {
        const auto items = Items(node, N);
        for (std::size_t i = 0; i < N; ++i) Read(items[i], out[i]);
    }

    template <class A, class B>
    void Read(const Node& node, std::pair<A, B>& out) {
        const auto items = Items(node, 2);
        Read(items[0], out.first);
        Read(items[1], out.second);
    }

    template <class Key, class T, class Less>
    void Read(const Node& node, std::map<Key, T, Less>& out) {
        out.clear();
        for (const auto& [key, value] : node.Entries()) Read(value, out[ReadNew<Key>(key)]);
    }

    template <class T>
    void Read(const Node& node, std::optional<T>& out) {
        out.reset();
        if (!node.IsNull()) Read(node, out.emplace());
    }

    template <class T>
    void Read(const Node& node, std::shared_ptr<T>& out) {
        out.reset();
        if (node.IsNull()) return;
        auto made = std::make_shared<std::remove_const_t<T>>();
        Read(node, *made);
        out = std::move(made);
    }

    template <class T>
    void Read(const Node& node, Ref<T>& out) {
        if (node.IsNull()) {
            out = nullptr;
        } else if constexpr (std::is_same_v<T, SceneObject>) {
            out = FindObject(node);
        } else {
            out = FindObject(node).GetComponent<T>();
            if (!out) node.Fail("the object at '" + node.Text() + "' lacks the component that this field needs");
        }
    }

    template <class... Args>
    void Read(const Node& node, Event<Args...>& out) {
        for (const Node& action : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
            const std::any found = FindAction(action);
            if (const auto* exact = std::any_cast<Handler<Args...>>(&found))
                out.Add(*exact);
            else if (const auto* plain = std::any_cast<Handler<>>(&found))
                out.Add(context, [call = *plain](Args...) { call(); });
            else
                action.Fail("the action '" + action.Text() + "' does not take what this event gives");
        }
    }

    Node source;
    SceneObject* context;
    std::vector<const Node*> taken;
    SoughtAction* sought = nullptr;
};

}  // namespace Engine
