#pragma once

#include "combat/skills/CharacterSkill.h"

namespace XLQ::Combat {

class SkillImpacter;

/// A plain melee attack with one hit box, opened at the timeline's first slot. After it the unit goes back to
/// "Idle", or chases on when its next skill is ready.
class BaseAttack : public CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    /// Binds the timeline, the damage's source and the hit box.
    void OnStart() override;
    /// The target takes a copy of the attack's damage.
    void ImpactOnTarget(IImpactableObject& target) override;
    /// The swing sound, and the impact sound when the attack drew blood.
    void OnFinishCausingDamage() override;

protected:
    void OnAnimationEnd() override;
    /// Opens the hit box, unless a stronger hit has broken the attack.
    void OnTriggerMainEvent() override;

    Engine::Ref<SkillImpacter> skillImpacter;
};

}  // namespace XLQ::Combat
