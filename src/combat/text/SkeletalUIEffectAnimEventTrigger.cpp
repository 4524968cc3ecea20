/*
 * Clears the tracks on whatever skeleton `View` returns at that moment.
 */
#include "combat/text/SkeletalUIEffectAnimEventTrigger.h"

#include "engine/animation/Skeleton.h"

namespace XLQ::Combat {

void SkeletalUIEffectAnimEventTrigger::ClearTracks() {
    View().ClearTracks();
}

}  // namespace XLQ::Combat
