#pragma once

#include "combat/skills/CharacterSkill.h"

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// The wolf's lunge: it crouches and snarls where it stands, then at timeline slot 0 throws itself forward at
/// `moveSpeedOnAttack` with its bite open, and at slot 1 lands and closes it. It never carries the wolf over an edge,
/// and the bite closes too when the lunge is cut short. It bites twice as hard as the wolf's plain damage. The
/// timeline needs two slots.
class WolfJumpAttack final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

protected:
    void SetUpSkillActions() override;
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;
    void UpdateSkillStat() override;

private:
    void StartJumpAttack();
    void EndJumpAttack();

    Engine::Ref<Combat::SkillImpacter> skillImpacter;  ///< The jaws' box, open through the leap; its life is 0.
    float moveSpeedOnAttack = 10;                      ///< Units per second along the ground.
};

}  // namespace XLQ::Enemies
