#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// A stream of random numbers that is the same on every machine for one seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : bits(seed) {}

    std::uint64_t Next() { return bits(); }
    /// From 0 to 1, both included.
    float Value();
    /// Includes `max`.
    float Range(float min, float max);
    /// Excludes `max`; gives `min` when the range is empty.
    int Range(int min, int max);

private:
    std::mt19937_64 bits;
};

/// The run's own stream, for whatever decides the game. What is only for show draws from `Cosmetic`, so that a new
/// effect does not change anybody's loot.
namespace Random {

float Value();
float Range(float min, float max);
int Range(int min, int max);
RandomSource& Cosmetic();

}  // namespace Random
}  // namespace Engine
