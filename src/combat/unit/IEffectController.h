#pragma once

namespace XLQ::Combat {

struct DamageEffect;

/// The pooled effects and sounds of a unit, as its states and its stat holder ask for them.
class IEffectController {
public:
    virtual ~IEffectController() = default;

    /// Fading copies behind a dashing hero; nothing for other units.
    virtual void EnableGhostShadow(bool isEnable) = 0;
    virtual void ShowFxDash() = 0;
    virtual void ShowDieEffect() = 0;
    virtual void ShowTakeDamageEffect(const DamageEffect& damageEffect) = 0;
    virtual void PlayDieSound() = 0;
};

}  // namespace XLQ::Combat
