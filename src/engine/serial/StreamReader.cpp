/*
 * Parses a stream in two passes. The first turns each top-level record into a value tree and files
 * it under its id, leaving placeholders where a member refers to another object; class
 * descriptions met on the way are kept, since later objects name them by id. The second starts at
 * the root and moves each filed object into its placeholder. All bytes pass through the Cursor,
 * whose bounds check guards every access, and malformed input ends in a ReadError.
 */
#include <map>
#include <optional>

#include "engine/serial/Format.h"
#include "engine/serial/Stream.h"

namespace Engine::Serial {
namespace {

using namespace Format;

/// Takes the format's scalars off the front of the bytes, and never reads past their end.
class Cursor {
public:
    explicit Cursor(std::string_view bytes) : rest(bytes) {}

    template <class Enum>
    Enum Code() {
        // Any byte fits an enum whose underlying type is uint8_t, so unknown codes get through
        // here and the callers must handle them.
        return static_cast<Enum>(LittleEndian(1));
    }

    // The bytes FF FF FF FF give 4294967295, which the cast turns into -1.
    int Int32() { return static_cast<int>(LittleEndian(4)); }

    /// A number of things that follow, each of which takes at least a byte.
    std::size_t Count() {
        // Kept unsigned, so a count stored as -1 becomes 4294967295 and is measured against the
        // bytes left like any other.
        const std::uint64_t count = LittleEndian(4);
        if (count > rest.size()) throw ReadError("a count exceeds the stream");
        return count;
    }

    // The length comes in groups of seven bits, lowest first, and a byte below 0x80 is the last.
    // AC 02 gives 0x2C + (2 << 7) = 300.
    std::string_view Text() {
        constexpr int MAX_LENGTH_BYTES = 5;
        std::uint64_t length = 0;
        for (int i = 0; i < MAX_LENGTH_BYTES; ++i) {
            const std::uint64_t byte = LittleEndian(1);
            length |= (byte & 0x7f) << (7 * i);
            if (byte < 0x80) return Take(length);
        }
        throw ReadError("a text's length does not end");
    }

    std::uint64_t LittleEndian(std::size_t size) {
        std::uint64_t number = 0;
        const std::string_view bytes = Take(size);
        // A plain char may be signed; going through uint8_t keeps the byte FF at 255.
        for (std::size_t i = 0; i < size; ++i) number |= std::uint64_t{static_cast<std::uint8_t>(bytes[i])} << (8 * i);
        return number;
    }

private:
    std::string_view Take(std::uint64_t size) {
        // Comparing before cutting matters, because remove_prefix is undefined beyond the end of
        // the view.
        if (size > rest.size()) throw ReadError("the stream is cut short");
        const std::string_view taken = rest.substr(0, size);
        rest.remove_prefix(size);
        return taken;
    }

    std::string_view rest;
};

/// Reads the top-level records, then hangs each where it is referred to.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : in(bytes) {}

    Value Read() {
        // The root is itself a placeholder at first, so it is claimed in the same way as any other
        // object.
        Value root = ReferenceTo(Header());
        for (RecordType type = NextRecordType(); type != RecordType::MessageEnd; type = NextRecordType()) {
            const int id = in.Int32();
            // Only top-level records are filed. Ids of records nested in a holder are not, so
            // nothing can refer to those.
            if (!unclaimed.try_emplace(id, Body(type, id, 0)).second) throw ReadError("two objects share an id");
        }
        // This has to wait for the end record, because a reference may name an object that comes
        // later in the stream. Filed objects that nothing claims are dropped.
        Resolve(root, 0);
        return root;
    }

private:
    /// How a member or element is stored: as a bare primitive, or (when empty) as a record.
    using Storage = std::optional<PrimitiveType>;

    struct Member {
        std::string_view name;
        Storage storage;
    };

    struct Class {
        std::string_view name;
        std::vector<Member> members;
    };

    /// Until it is resolved, a reference is an object of no class whose number is the id it names.
    static Value ReferenceTo(int id) { return {.type = {}, .number = id}; }

    // Nulls and arrays have an empty type as well, hence the flags. A real object cannot be
    // mistaken for a reference, since NewClass refuses an empty name.
    static bool IsReference(const Value& value) {
        return value.type.kind == Kind::Object && value.type.name.empty() && !value.isArray && !value.isNull;
    }

    // Body and Resolve recurse, so this bounds the use of the call stack. Depth 32 still passes,
    // 33 does not.
    static void CheckDepth(int depth) {
        if (depth > MAX_DEPTH) throw ReadError("objects are nested too deeply");
    }

    int Header() {
        if (in.Code<RecordType>() != RecordType::SerializedStreamHeader) throw ReadError("the stream has no header");
        const int rootId = in.Int32();
        in.Int32();  // The header id, which only remote calls use.
        if (in.Int32() != MAJOR_VERSION || in.Int32() != MINOR_VERSION) throw ReadError("unknown format version");
        return rootId;
    }

    /// Passes over library records: classes are told apart by name alone.
    RecordType NextRecordType() {
        RecordType type = in.Code<RecordType>();
        for (; type == RecordType::BinaryLibrary; type = in.Code<RecordType>()) {
            in.Int32();
            in.Text();
        }
        return type;
    }

    /// What follows the id of an object, array or string record.
    Value Body(RecordType type, int id, int depth) {
        CheckDepth(depth);
        // A nested record counts here and again as a slot of its holder. An array of 10 ints makes
        // 1 + 10 = 11 values, an array of 10 inline strings 1 + 10 + 10 = 21.
        CountValues(1);
        switch (type) {
            case RecordType::ClassWithId:
                // The number names the object whose record first described the class, and that
                // record must already have been read.
                return Object(KnownClass(in.Int32()), depth);
            case RecordType::SystemClassWithMembersAndTypes:
                return Object(NewClass(id, true), depth);
            case RecordType::ClassWithMembersAndTypes:
                return Object(NewClass(id, false), depth);
            case RecordType::BinaryObjectString:
                return {.type = {Kind::String, {}}, .text = in.Text()};
            case RecordType::ArraySinglePrimitive: {
                // The length needs a statement of its own: C++ leaves the order of arguments open,
                // and the stream has the length before the type code.
                const std::size_t length = in.Count();
                return Array(length, in.Code<PrimitiveType>(), depth);
            }
            case RecordType::BinaryArray: {
                if (in.Code<BinaryArrayType>() != BinaryArrayType::Single || in.Int32() != 1)
                    throw ReadError("an array is not a plain row");
                const std::size_t length = in.Count();
                return Array(length, TypeDetails(in.Code<BinaryType>()), depth);
            }
            default:
                throw ReadError("unexpected record type " + std::to_string(static_cast<int>(type)));
        }
    }

    const Class& KnownClass(int id) const {
        const auto found = classes.find(id);
        if (found == classes.end()) throw ReadError("an object's class was never described");
        return found->second;
    }

    // Returns a reference into the map, which stays valid while Object reads members that add
    // further classes, because map nodes do not move.
    const Class& NewClass(int id, bool isSystem) {
        Class described{in.Text(), {}};
        if (described.name.empty()) throw ReadError("a class has no name");
        const std::size_t count = in.Count();
        // Must come before the two allocations below, which depend on this count.
        CountValues(count);
        described.members.resize(count);
        std::vector<BinaryType> types(count);
        for (Member& member : described.members) member.name = in.Text();
        for (BinaryType& type : types) type = in.Code<BinaryType>();
        // The stream lists all names, then all type codes, then all details, so the codes are held
        // in a separate vector until their details come up.
        for (std::size_t i = 0; i < count; ++i) described.members[i].storage = TypeDetails(types[i]);
        if (!isSystem) in.Int32();  // The library.

        const auto [entry, isNew] = classes.try_emplace(id, std::move(described));
        if (!isNew) throw ReadError("two classes share an id");
        return entry->second;
    }

    /// Declared class names are passed over, as each object states its own.
    Storage TypeDetails(BinaryType type) {
        switch (type) {
            case BinaryType::Primitive:
                return in.Code<PrimitiveType>();
            case BinaryType::String:
                break;
            case BinaryType::PrimitiveArray:
                // The code has no further use, but it must be consumed or every later read would
                // start at the wrong byte.
                in.Code<PrimitiveType>();
                break;
            case BinaryType::SystemClass:
                in.Text();
                break;
            case BinaryType::Class:
                in.Text();
                in.Int32();
                break;
            default:
                throw ReadError("unexpected member type");
        }
        // No primitive type means that the value will arrive as a record.
        return std::nullopt;
    }

    Value Object(const Class& described, int depth) {
        Value object{Type{.name = described.name}};
        CountValues(described.members.size());
        object.children.reserve(described.members.size());
        for (const Member& member : described.members) object.Add(member.name, Child(member.storage, depth));
        return object;
    }

    Value Array(std::size_t length, Storage storage, int depth) {
        Value array{.type = {}, .isArray = true};
        CountValues(length);
        array.children.reserve(length);
        for (std::size_t i = 0; i < length; ++i) array.children.push_back(Child(storage, depth));
        return array;
    }

    Value Child(Storage storage, int depth) {
        if (storage) return Primitive(*storage);
        const RecordType type = NextRecordType();
        // A null record has no id, so it must return before the next four bytes are taken.
        if (type == RecordType::ObjectNull) return {.type = {}, .isNull = true};
        const int id = in.Int32();
        // A reference is only noted, not followed, so depth grows here with inline records alone.
        // Depth through references is checked in Resolve.
        return type == RecordType::MemberReference ? ReferenceTo(id) : Body(type, id, depth + 1);
    }

    Value Primitive(PrimitiveType type) {
        const auto make = [](Kind kind, std::int64_t number) { return Value{.type = {kind, {}}, .number = number}; };
        switch (type) {
            case PrimitiveType::Boolean:
                return make(Kind::Bool, in.LittleEndian(1) != 0);
            case PrimitiveType::Int32:
                return make(Kind::Int, in.Int32());
            case PrimitiveType::Single:
                // The float's bits are taken as an integer, as the float codec expects.
                return make(Kind::Float, in.Int32());
            case PrimitiveType::DateTime:
                return make(Kind::Moment, static_cast<std::int64_t>(in.LittleEndian(8)));
        }
        // Reached by codes that match no case, since the enum can hold any byte.
        throw ReadError("unexpected primitive type");
    }

    /// An object can be claimed only once, which rules out both cycles and trees that multiply by sharing.
    void Resolve(Value& value, int depth) {
        CheckDepth(depth);
        if (IsReference(value)) {
            // Extracting removes the object from the map, so a second reference to the same id
            // finds nothing. If A holds B and B refers back to A, A is already gone when B is
            // resolved.
            auto claimed = unclaimed.extract(static_cast<int>(value.number));
            if (!claimed) value.Reject("refers to a missing or shared object");
            // The member name sits on the placeholder, which the next line overwrites, so it has
            // to be copied over first.
            claimed.mapped().name = value.name;
            value = std::move(claimed.mapped());
        }
        for (Value& child : value.children) Resolve(child, depth + 1);
    }

    /// Called before memory is taken for that many values.
    void CountValues(std::size_t count) {
        values += count;
        if (values > MAX_VALUES) throw ReadError("the stream holds too many values");
    }

    Cursor in;
    // Keyed by the id of the object whose record held the description.
    std::map<int, Class> classes;
    // Top-level objects by id, until a reference moves them out.
    std::map<int, Value> unclaimed;
    std::size_t values = 0;
};

}  // namespace

Value ReadStream(std::string_view bytes) {
    return StreamReader(bytes).Read();
}

}  // namespace Engine::Serial
