#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace Engine::Serial {

/// The bytes are not a whole, well-formed stream of the record that was asked for.
class ReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Kind : std::uint8_t { Bool, Int, Float, Moment, String, Object };

/// The declared type of a member or of an array's elements.
struct Type {
    Kind kind = Kind::Object;
    std::string_view name;     ///< Full name with namespace.
    bool isSystem = false;     ///< Belongs to the format's system library rather than to the program's.
    bool isValueType = false;  ///< Written in place rather than by reference: enums and key-value pairs.
};

/// One node of the tree that lies between records and bytes.
///
/// It owns no text: the views point into the record being written or the bytes being read.
struct Value {
    Type type;  ///< For an array, the type of its elements.
    bool isArray = false;
    bool isNull = false;
    std::int64_t number = 0;        ///< A flag, an int, or the bits of a float or a moment.
    std::string_view text{};        ///< A string's UTF-8 bytes.
    std::string_view name{};        ///< The member name under which the parent holds this value.
    std::vector<Value> children{};  ///< An object's members or an array's elements.

    /// The member of that name, or null.
    const Value* Find(std::string_view member) const;
    /// The member of that name. Throws ReadError when there is none.
    const Value& Get(std::string_view member) const;
    /// Appends a member.
    void Add(std::string_view member, Value value);

    /// Throws ReadError unless this is one value, not null, of the given type.
    void Expect(const Type& expected) const;
    /// The elements. Throws ReadError unless this is an array.
    const std::vector<Value>& Elements() const;
    /// Throws a ReadError that names this member.
    [[noreturn]] void Reject(std::string_view reason) const;
};

}  // namespace Engine::Serial
