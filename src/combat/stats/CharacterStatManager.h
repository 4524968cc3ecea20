#pragma once

#include "combat/stats/StatManager.h"

namespace XLQ::Combat {

/// The stat holder that a unit's hub looks up: enemies use it as it is, heroes through `HeroStatManager`.
class CharacterStatManager : public StatManager {};

}  // namespace XLQ::Combat
