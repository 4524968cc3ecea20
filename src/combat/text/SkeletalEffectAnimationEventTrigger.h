#pragma once

#include "combat/text/SkeletalEffectPlayer.h"

namespace XLQ::Combat {

/// The effect player of the world. It caches its skeleton at its start step or at an earlier `Init`: `SetAnimation`,
/// `SetTrackEntryAnimation` and the default play with flags need that first; the calls that read the skeleton at the
/// call do not.
class SkeletalEffectAnimationEventTrigger final : public SkeletalEffectPlayer {
public:
    using SkeletalEffectPlayer::Init;
    /// Caches the skeleton.
    void Init();
    void Init(bool active) override;

protected:
    Engine::Skeleton& AnimState() override;

private:
    void OnStarted() override { Init(); }

    Engine::Ref<Engine::Skeleton> animState;
};

}  // namespace XLQ::Combat
