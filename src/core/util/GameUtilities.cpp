/*
 * Small stateless helpers that pass time scale and tween calls on to the engine and map a rank
 * step or a spawn position to its result.
 */
#include "core/util/GameUtilities.h"

#include "engine/time/Time.h"

namespace GameUtilities {

float TimeScale() {
    return Engine::Time::Scale();
}

void SetTimeScale(float scale) {
    Engine::Time::SetScale(scale);
}

void KillTween(const Engine::Tween& tweener) {
    tweener.Kill();
}

std::string_view GetRomanNumByInt(int num) {
    switch (num) {
        case 2:
            return "II";
        case 3:
            return "III";
        case 4:
            return "IV";
        case 5:
            return "V";
        // Step 1 lands here along with 0, negatives and numbers above 5, so 6 gives "I" too.
        default:
            return "I";
    }
}

bool IsGroundSpawnPosition(XLQ::Combat::Tower::SpawnPositionId spawnPositionId) {
    using enum XLQ::Combat::Tower::SpawnPositionId;
    // A new ground position has to be added here, or it counts as not ground.
    return spawnPositionId == Ground1 || spawnPositionId == Ground2 || spawnPositionId == Ground3;
}

}  // namespace GameUtilities
