#pragma once

#include <array>

enum class HeroId { Veyko, Kata };

/// Every hero, by the number that records and config assets know it by.
inline constexpr std::array ALL_HERO_IDS{static_cast<int>(HeroId::Veyko), static_cast<int>(HeroId::Kata)};
