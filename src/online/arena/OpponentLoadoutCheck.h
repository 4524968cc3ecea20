#pragma once

#include <string>

#include "data/stats/HeroAttributeSet.h"

namespace XLQ::Online {

/// Tells whether another player's stored hero can be fought. Such a loadout comes from other machines through the
/// backend, so nothing in it is trusted: the hero, costume, weapons and gear must be in the catalogues, the hero
/// must be able to use each weapon, and every level must lie in the range that a player can reach.
///
/// Returns an empty text when the loadout is fit, else what is wrong with it (for the log, not for players).
std::string CheckOpponentLoadout(const HeroAttributeSet& set);

/// The highest property level accepted from another player. The cap grows with gems, so it has no fixed top; this
/// lies far beyond what any player reaches.
inline constexpr int MAX_OPPONENT_PROPERTY_LEVEL = 1000;
/// The largest bonus that a rolled gear stat may claim.
inline constexpr float MAX_OPPONENT_GEAR_STAT = 100000;

}  // namespace XLQ::Online
