/*
 * Writes a value tree as one stream. Starting with the root, a queue holds the objects and arrays
 * still to be written: writing one emits its scalars, strings and value types in place, while any
 * other object or array becomes a reference and joins the queue under a new id. The first object
 * of a class carries the class description, and later ones point back to it. The tree is not
 * copied, so it must stay unchanged throughout.
 */
#include <optional>
#include <queue>
#include <unordered_map>

#include "engine/serial/Format.h"
#include "engine/serial/Stream.h"

namespace Engine::Serial {
namespace {

using namespace Format;

constexpr int ROOT_ID = 1;
constexpr int LIBRARY_ID = 2;
// Stream readers here skip this field.
constexpr int NO_HEADER_ID = -1;

std::optional<PrimitiveType> PrimitiveOf(Kind kind) {
    switch (kind) {
        case Kind::Bool:
            return PrimitiveType::Boolean;
        case Kind::Int:
            return PrimitiveType::Int32;
        case Kind::Float:
            return PrimitiveType::Single;
        case Kind::Moment:
            return PrimitiveType::DateTime;
        default:
            return std::nullopt;
    }
}

// An array of strings is not String but falls through to the last line, where it counts as a
// system class and is later named System.String[].
BinaryType BinaryTypeOf(const Type& type, bool isArray) {
    if (PrimitiveOf(type.kind)) return isArray ? BinaryType::PrimitiveArray : BinaryType::Primitive;
    if (type.kind == Kind::String && !isArray) return BinaryType::String;
    return type.isSystem ? BinaryType::SystemClass : BinaryType::Class;
}

/// Writes objects breadth first: a member is a reference, and the object it names follows its holder.
class StreamWriter {
public:
    std::string Write(const Value& root) {
        Code(RecordType::SerializedStreamHeader);
        for (const int field : {ROOT_ID, NO_HEADER_ID, MAJOR_VERSION, MINOR_VERSION}) Int32(field);
        Code(RecordType::BinaryLibrary);
        Int32(LIBRARY_ID);
        Text(PROGRAM_LIBRARY);

        // The entry is popped only after its object is written. Its id and pointer are copied out,
        // since writing pushes further entries onto the queue.
        for (waiting.push({ROOT_ID, &root}); !waiting.empty(); waiting.pop()) {
            const auto [id, value] = waiting.front();
            if (value->isArray)
                Array(id, *value);
            else
                Object(id, *value);
        }
        Code(RecordType::MessageEnd);
        // A member is not moved on return by itself; without the move the whole stream would be
        // copied. The writer is spent afterwards.
        return std::move(bytes);
    }

private:
    void Object(int id, const Value& object) {
        // If the first object of a class has id 3, a later one with id 8 writes only 8, 3 and its
        // values. All objects of one class name must therefore have the same members, in the same
        // order and of the same types.
        const auto [described, isFirst] = firstOfClass.try_emplace(object.type.name, id);
        if (isFirst) {
            ClassDescription(id, object);
        } else {
            Code(RecordType::ClassWithId);
            Int32(id);
            Int32(described->second);
        }
        for (const Value& member : object.children) Child(member);
    }

    void ClassDescription(int id, const Value& object) {
        Code(object.type.isSystem ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
        Int32(id);
        Text(object.type.name);
        Count(object);
        // Names, type codes and details form three separate runs in the format, so the loops
        // cannot be merged. Null members are described too, and so need their declared type.
        for (const Value& member : object.children) Text(member.name);
        for (const Value& member : object.children) Code(BinaryTypeOf(member.type, member.isArray));
        for (const Value& member : object.children) TypeDetails(member.type, member.isArray);
        if (!object.type.isSystem) Int32(LIBRARY_ID);
    }

    void Array(int id, const Value& array) {
        // Elements of a primitive array follow as bare bytes, and the type code comes after the
        // length.
        if (const auto primitive = PrimitiveOf(array.type.kind)) {
            Code(RecordType::ArraySinglePrimitive);
            Int32(id);
            Count(array);
            Code(*primitive);
        } else {
            Code(RecordType::BinaryArray);
            Int32(id);
            Code(BinaryArrayType::Single);
            Int32(1);  // The rank.
            Count(array);
            Code(BinaryTypeOf(array.type, false));
            TypeDetails(array.type, false);
        }
        for (const Value& element : array.children) Child(element);
    }

    // Must stay in step with BinaryTypeOf: primitives and their arrays add a code, a single string
    // adds nothing, and classes add a name, with the library's id unless they are system classes.
    void TypeDetails(const Type& type, bool isArray) {
        if (const auto primitive = PrimitiveOf(type.kind)) {
            Code(*primitive);
        } else if (BinaryTypeOf(type, isArray) != BinaryType::String) {
            Text(std::string(type.name) + (isArray ? "[]" : ""));
            if (!type.isSystem) Int32(LIBRARY_ID);
        }
    }

    void Child(const Value& value) {
        // Both tests come before the switch because a null still has its declared type and an
        // array has that of its elements.
        if (value.isNull) return Code(RecordType::ObjectNull);
        if (value.isArray) return Reference(value);
        switch (value.type.kind) {
            case Kind::Bool:
                return LittleEndian(value.number, 1);
            case Kind::Int:
            case Kind::Float:
                return LittleEndian(value.number, 4);
            case Kind::Moment:
                return LittleEndian(value.number, 8);
            case Kind::String:
                Code(RecordType::BinaryObjectString);
                // Each string is written in full under its own id, even if the same text occurred
                // before.
                Int32(nextId++);
                return Text(value.text);
            case Kind::Object:
                // An object that nothing refers to takes a negative id.
                return value.type.isValueType ? Object(-nextId++, value) : Reference(value);
        }
    }

    void Reference(const Value& value) {
        Code(RecordType::MemberReference);
        // The id is fixed now although the object follows later: writing its record here would
        // land in the middle of the holder's members. The root's first reference gets 3 if no
        // inline record took an id before it.
        Int32(nextId);
        waiting.push({nextId++, &value});
    }

    /// The length goes first, seven bits a byte, low bits first.
    void Text(std::string_view text) {
        // A length of 200 becomes C8 01: the low seven bits with the top bit set to say that more
        // follows, then the remaining 1. The length counts bytes, not characters.
        std::size_t length = text.size();
        for (; length >= 0x80; length >>= 7) bytes.push_back(static_cast<char>(length | 0x80));
        bytes.push_back(static_cast<char>(length));
        bytes.append(text);
    }

    void Code(auto code) { bytes.push_back(static_cast<char>(code)); }
    void Count(const Value& parent) { Int32(static_cast<int>(parent.children.size())); }
    void Int32(int number) { LittleEndian(number, 4); }

    void LittleEndian(std::int64_t number, int size) {
        // Low byte first. Higher bytes are cut off, so a negative int keeps its 32-bit pattern: -1
        // gives FF four times.
        for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>(number >> (8 * i)));
    }

    std::string bytes;
    // The pointers lead into the tree passed to Write.
    std::queue<std::pair<int, const Value*>> waiting;
    std::unordered_map<std::string_view, int> firstOfClass;  ///< The id of the record that describes each class.
    // Ids 1 and 2 belong to the root and the library. Inline value types use the same counter with
    // the sign reversed, so no number is given out twice.
    int nextId = LIBRARY_ID + 1;
};

}  // namespace

std::string WriteStream(const Value& root) {
    // A new writer for each stream, so ids and class descriptions start afresh.
    return StreamWriter().Write(root);
}

}  // namespace Engine::Serial
