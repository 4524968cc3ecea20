#pragma once

namespace XLQ::Combat {

/// What a hit came to.
struct DamageResult {
    float value = 0;  ///< Hit points lost, after defence.
    bool isCrit = false;
    bool isMiss = false;
    bool isBlocked = false;
};

}  // namespace XLQ::Combat
