/*
 * Turns YAML text into a tree of `Node` values that remember their file and line, so that `Fail`
 * can say where the content is wrong. `Parse` lets the library read the text and `NodeParser`
 * convert it. A `Node` is a handle to shared `Data`, which is not changed once its conversion
 * ends; `Merge`, `WithText` and `WithEntries` make new data instead. The accessors check the kind
 * and fail at the node's own place.
 */
#include "engine/content/Node.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Engine {

struct Node::Data {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::shared_ptr<const std::string> file;
    int line = 0;

    std::string text;
    // Worked out once when the scalar is made, and empty if the text is not such a number.
    std::optional<double> number;
    std::optional<std::int64_t> integer;
    std::vector<Node> items;
    std::vector<Entry> entries;
};

namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    T value;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    // The whole text must be a finite number: "12px" and "inf" give nothing, and "1.5" is a
    // `double` but no integer.
    if (error != std::errc{} || end != text.end() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

/// Turns the library's nodes into ours.
class NodeParser {
public:
    explicit NodeParser(const std::string& file) : file(std::make_shared<std::string>(file)) {}

    /// `nearLine` places an empty value, which the library would place at whatever follows it.
    Node Convert(const YAML::Node& yaml, int nearLine = 1, int depth = 0) const {
        auto data = std::make_shared<Node::Data>();
        data->file = file;
        data->line = yaml.IsNull() ? nearLine : yaml.Mark().line + 1;
        // Shares `data`, so what is added below shows through `node` at once; the check for
        // repeated keys depends on that.
        const Node node(data);
        // Checked before going deeper, so a node that contains itself ends in an error and not in
        // endless recursion.
        if (depth > MOST_DEPTH) node.Fail("nested too deeply");

        if (yaml.IsScalar()) return node.WithText(yaml.Scalar());
        if (yaml.IsSequence()) {
            data->kind = Node::Data::Kind::List;
            for (const auto& item : yaml) data->items.push_back(Convert(item, data->line, depth + 1));
        } else if (yaml.IsMap()) {
            data->kind = Node::Data::Kind::Map;
            for (const auto& entry : yaml) {
                const Node key = Convert(entry.first, data->line, depth + 1);
                if (node.Find(key.Text())) key.Fail("'" + key.Text() + "' is given twice");
                data->entries.push_back({key, Convert(entry.second, key.data->line, depth + 1)});
            }
        }
        return node;
    }

private:
    static constexpr int MOST_DEPTH = 64;  ///< An alias can make a node contain itself.

    std::shared_ptr<const std::string> file;
};

Node::Node() {
    // One empty value serves all default nodes. It has no file, which `Place` allows for.
    static const auto nothing = std::make_shared<const Data>();
    data = nothing;
}

Node Node::Parse(const std::string& yaml, const std::string& file) {
    try {
        return NodeParser(file).Convert(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

// Merging {b: {c: 5}, e: 4} over {a: 1, b: {c: 2, d: 3}} gives {a: 1, b: {c: 5, d: 3}, e: 4}. Only
// maps are merged; a list or scalar replaces what was there. An empty override leaves a map as it
// was, but replaces anything else.
Node Node::Merge(const Node& base, const Node& overrides) {
    if (!base.IsMap() || !(overrides.IsMap() || overrides.IsNull())) return overrides;
    std::vector<Entry> entries = base.data->entries;
    for (const auto& [key, value] : overrides.Entries()) {
        const auto same = std::ranges::find(entries, key.Text(), [](const Entry& entry) { return entry.key.Text(); });
        if (same == entries.end())
            entries.push_back({key, value});
        else
            same->value = Merge(same->value, value);
    }
    // The merged map takes the place of the overrides, while entries from the base keep their own.
    return overrides.WithEntries(std::move(entries));
}

Node Node::WithEntries(std::vector<Entry> entries) const {
    return Node(std::make_shared<Data>(
        Data{.kind = Data::Kind::Map, .file = data->file, .line = data->line, .entries = std::move(entries)}));
}

Node Node::WithText(std::string text) const {
    // Both numbers are read before the text is moved away below.
    const auto number = ParseNumber<double>(text);
    const auto integer = ParseNumber<std::int64_t>(text);
    return Node(
        std::make_shared<Data>(Data{Data::Kind::Scalar, data->file, data->line, std::move(text), number, integer}));
}

bool Node::IsNull() const {
    return data->kind == Data::Kind::Null;
}
bool Node::IsScalar() const {
    return data->kind == Data::Kind::Scalar;
}
bool Node::IsList() const {
    return data->kind == Data::Kind::List;
}
bool Node::IsMap() const {
    return data->kind == Data::Kind::Map;
}
bool Node::IsNumber() const {
    return data->number.has_value();
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail(IsNull() ? "expected a value (a '#' starts a comment unless it is quoted)" : "expected text");
    return data->text;
}

bool Node::Bool() const {
    // Other kinds have no text, so they fail here as well. "True" and "yes" are refused.
    if (data->text != "true" && data->text != "false") Fail("expected true or false");
    return data->text == "true";
}

double Node::Number() const {
    if (!data->number) Fail("expected a number");
    return *data->number;
}

std::int64_t Node::Integer() const {
    // "2.0" fails here, though `Number` accepts it.
    if (!data->integer) Fail("expected a whole number");
    return *data->integer;
}

std::span<const Node> Node::Items() const {
    // A key with nothing after it counts as an empty list here, and as an empty map in `Entries`.
    if (!IsList() && !IsNull()) Fail("expected a list");
    return data->items;
}

std::span<const Node::Entry> Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return data->entries;
}

// Null means that the key is absent; a key without a value gives a pointer to a null node. The
// pointer is good as long as some node shares this data.
const Node* Node::Find(std::string_view key) const {
    for (const Entry& entry : Entries())
        if (entry.key.data->text == key) return &entry.value;
    return nullptr;
}

const Node& Node::At(std::string_view key) const {
    const Node* value = Find(key);
    if (!value) Fail(fmt::format("'{}' is required", key));
    return *value;
}

std::string Node::Place() const {
    return data->file ? fmt::format("{}:{}", *data->file, data->line) : "(no file)";
}

void Node::Fail(std::string_view message) const {
    throw ContentError(fmt::format("{}: {}", Place(), message));
}

}  // namespace Engine
