/*
 * Replaces the global operator new and delete so that each request through them adds one to a
 * shared counter before malloc or aligned_alloc serves it. The count never goes down, so a caller
 * measures a stretch of work by the difference between two readings. With the address sanitizer
 * nothing is replaced and the count stays zero.
 */
#include "Allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

#ifdef __SANITIZE_ADDRESS__

std::uint64_t Bench::Allocations::Count() {
    return 0;
}

bool Bench::Allocations::Counting() {
    return false;
}

#else

namespace {

// Relaxed order is enough, as the counter guards no other data.
std::atomic<std::uint64_t> made{0};

void* Allocate(std::size_t size) {
    made.fetch_add(1, std::memory_order_relaxed);
    // `malloc(0)` may return null, which would look like a failure, so an empty request asks for
    // one byte.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    made.fetch_add(1, std::memory_order_relaxed);
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment, as C11 asked of `aligned_alloc`: 100
    // bytes at 64 become 163 / 64 * 64 = 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return memory;
    throw std::bad_alloc();
}

}  // namespace

std::uint64_t Bench::Allocations::Count() {
    return made.load(std::memory_order_relaxed);
}

bool Bench::Allocations::Counting() {
    return true;
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// `free` takes memory from both `malloc` and `aligned_alloc`, so all forms of delete can share it.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}

#endif
