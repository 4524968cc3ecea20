/*
 * Hashes names with 32-bit FNV-1a and records them in one table for the whole process, so that
 * messages can show names again.
 */
#include "engine/animation/NameHash.h"

#include <cstdint>
#include <unordered_map>

namespace Engine {

namespace {

std::unordered_map<int, std::string>& HashedNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

}  // namespace

int HashName(std::string_view name) {
    std::uint32_t fnv1a = 2166136261u;
    for (const unsigned char letter : name) fnv1a = (fnv1a ^ letter) * 16777619u;
    // Dropping the lowest bit leaves 31 bits, which fit a non-negative `int`.
    const int hash = static_cast<int>(fnv1a >> 1);
    HashedNames().try_emplace(hash, name);
    return hash;
}

std::string NameOfHash(int hash) {
    const auto found = HashedNames().find(hash);
    return found == HashedNames().end() ? "#" + std::to_string(hash) : found->second;
}

}  // namespace Engine
