#pragma once

#include <cstdint>

/// Counts the heap allocations made through operator new in this program, which is where C++ code allocates.
namespace Bench::Allocations {

std::uint64_t Count();

/// False in a build with the address sanitizer, which keeps the allocator to itself.
bool Counting();

}  // namespace Bench::Allocations
