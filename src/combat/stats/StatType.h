/*
 * Lists the stats that a heal or buff can name and pairs each with its text name.
 */
#pragma once

#include "engine/content/EnumNames.h"

namespace XLQ::Combat {

/// A current stat that a heal or a buff changes (`StatManager::GetCurrentStatChange`).
enum class StatType { Attack = 0, Def = 1, CurrentHp = 2, CritRate = 3, CritDmg = 4, Regen = 5 };

// The unnamed parameter only selects the overload by type. The rows are written by hand, so a new
// stat needs one here and a case in GetCurrentStatChange.
constexpr auto EnumNames(StatType) {
    using enum StatType;
    return std::to_array<Engine::Named<StatType>>({{"Attack", Attack},
                                                   {"Def", Def},
                                                   {"CurrentHp", CurrentHp},
                                                   {"CritRate", CritRate},
                                                   {"CritDmg", CritDmg},
                                                   {"Regen", Regen}});
}

}  // namespace XLQ::Combat
