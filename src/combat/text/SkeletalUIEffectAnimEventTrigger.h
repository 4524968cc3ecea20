#pragma once

#include "combat/text/SkeletalEffectPlayer.h"

namespace XLQ::Combat {

/// The effect player of a UI. It reads its skeleton at every call, so it needs no start, and it can stop at once.
class SkeletalUIEffectAnimEventTrigger final : public SkeletalEffectPlayer {
public:
    /// Stops every track: the effect vanishes into its setup pose.
    void ClearTracks();
};

}  // namespace XLQ::Combat
