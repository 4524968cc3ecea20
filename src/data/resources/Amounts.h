#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

/// Whatever a player can grow is worked out in a wider type and stops at the ends of the range that files store.
namespace XLQ::Data::Amounts {

inline constexpr int MIN = std::numeric_limits<int>::min();
inline constexpr int MAX = std::numeric_limits<int>::max();

constexpr int Clamp(std::int64_t amount) {
    return static_cast<int>(std::clamp<std::int64_t>(amount, MIN, MAX));
}

constexpr int Add(int a, int b) {
    return Clamp(std::int64_t{a} + b);
}

constexpr int Multiply(int a, int b) {
    return Clamp(std::int64_t{a} * b);
}

/// Drops the fraction. What is not a number gives 0.
inline int Truncate(float amount) {
    return std::isnan(amount) ? 0 : static_cast<int>(std::clamp<double>(amount, MIN, MAX));
}

}  // namespace XLQ::Data::Amounts
