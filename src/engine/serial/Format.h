#pragma once

#include <cstdint>

/// The codes of MS-NRBF that the writer and the reader share, under their published names.
namespace Engine::Serial::Format {

enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ArraySinglePrimitive = 15,
};

enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    SystemClass = 3,
    Class = 4,
    PrimitiveArray = 7,
};

enum class PrimitiveType : std::uint8_t { Boolean = 1, Int32 = 8, Single = 11, DateTime = 13 };

enum class BinaryArrayType : std::uint8_t { Single = 0 };

inline constexpr int MAJOR_VERSION = 1;
inline constexpr int MINOR_VERSION = 0;

}  // namespace Engine::Serial::Format
