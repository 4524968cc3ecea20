#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/serial/Value.h"

/// Value trees as MS-NRBF streams.
namespace Engine::Serial {

/// The library that every class of the program is written under. It is in players' files: never change it.
inline constexpr std::string_view PROGRAM_LIBRARY =
    "Lanternfall, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

/// What a stream may ask of the reader. No length is believed before its bytes have been seen, either.
inline constexpr int MAX_DEPTH = 32;
inline constexpr std::size_t MAX_VALUES = 500'000;

/// One stream, from its header to its end record, with `root` as the root object.
std::string WriteStream(const Value& root);

/// The root object of the stream that `bytes` starts with; bytes after the end record are ignored.
///
/// The bytes may be hostile: nothing they name is created, and objects that are shared or contain themselves are
/// refused. Throws ReadError. The result points into `bytes`.
Value ReadStream(std::string_view bytes);

}  // namespace Engine::Serial
