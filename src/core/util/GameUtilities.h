#pragma once

#include <string_view>

#include "data/tower/SpawnPositionId.h"
#include "engine/time/Tween.h"

namespace GameUtilities {

/// The speed of game time: 1 is normal, 0 paused.
float TimeScale();
void SetTimeScale(float scale);

/// Stops a tween where it is, without its completion. An empty or ended one is fine.
void KillTween(const Engine::Tween& tweener);

/// The numeral of a rank's step: "II" to "V" for 2 to 5, and "I" for anything else.
std::string_view GetRomanNumByInt(int num);

bool IsGroundSpawnPosition(XLQ::Combat::Tower::SpawnPositionId spawnPositionId);

}  // namespace GameUtilities
