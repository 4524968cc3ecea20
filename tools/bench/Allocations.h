#pragma once

#include <cstdint>

/// Counts the heap allocations made through operator new in this program, which is where C++ code allocates.
namespace Bench::Allocations {

std::uint64_t Count();

}  // namespace Bench::Allocations
