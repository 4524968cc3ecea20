#pragma once

#include "combat/skills/CharacterSkill.h"

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// A walking enemy's plain melee strike: its clip announces the blow, and at timeline slot 0 the hit box opens for
/// its short life, unless a stronger hit has broken the attack. Afterwards the enemy chases on if it may cast again
/// at once, and otherwise stands.
class SamuraiAttack final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    /// The touched target takes the attack's damage.
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

protected:
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;

private:
    Engine::Ref<Combat::SkillImpacter> skillImpacter;  ///< The blade's box, off until the strike.
};

}  // namespace XLQ::Enemies
