#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in authored content. The message starts with "file:line: ".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A parsed, immutable piece of YAML that knows where it was written. Copies share their data.
/// Asking for a kind of value that it does not hold throws a `ContentError`.
class Node {
public:
    struct Entry;

    /// A null node from nowhere.
    Node();
    /// `file` is only the name that errors give. A key that stands twice in a map is an error.
    static Node Parse(const std::string& yaml, const std::string& file);
    /// Maps merge key by key, keeping the order of `base`; anything else in `overrides` replaces what `base` has.
    static Node Merge(const Node& base, const Node& overrides);

    /// A map of `entries`, or a scalar, that reports this node's place.
    Node WithEntries(std::vector<Entry> entries) const;
    Node WithText(std::string text) const;

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    bool IsNumber() const;

    const std::string& Text() const;
    bool Bool() const;
    double Number() const;
    std::int64_t Integer() const;
    /// A null node counts as an empty list or map.
    std::span<const Node> Items() const;
    std::span<const Entry> Entries() const;

    /// The value under `key`, or null when the map has none.
    const Node* Find(std::string_view key) const;
    const Node& At(std::string_view key) const;

    /// "file:line".
    std::string Place() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    friend class NodeParser;
    struct Data;
    explicit Node(std::shared_ptr<const Data> data) : data(std::move(data)) {}

    std::shared_ptr<const Data> data;
};

struct Node::Entry {
    Node key;  ///< Always a scalar.
    Node value;
};

}  // namespace Engine
