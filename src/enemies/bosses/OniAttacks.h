#pragma once

#include "combat/skills/CharacterSkill.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// The oni's crushing leap. It crouches with its club behind its head, then at slot 0 leaps toward its target so as
/// to land `offsetRangeTarget` short of it, never farther than the skill's reach and never backwards; in the air it
/// cannot be hurt. At slot 1 it lands: the club's box opens, the camera shakes, the ground booms three times over and
/// the dust flies. Five times as hard as its plain damage. Needs two slots.
class Boss1Crush final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void EnterState() override;
    void ExitState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    /// Slot 1: the landing.
    void CrushOnGround();

    float JumpSpeed() const { return jumpSpeed; }
    float JumpDuration() const { return jumpDuration; }

protected:
    void SetUpSkillActions() override;
    void OnTriggerMainEvent() override;
    void UpdateSkillStat() override;

private:
    Engine::Ref<Combat::SkillImpacter> skillImpacter;  ///< Where the club comes down.
    float jumpSpeed = 0;                               ///< Units per second across the ground, set as it aims.
    float jumpDuration = 0;                            ///< Seconds from take-off to landing.
    float offsetRangeTarget = 3;                       ///< How far short of the target it means to land.
    Engine::Ref<Engine::ParticleEmitter> fxCrash;      ///< The dust of the landing.
};

/// The oni's rush: it lowers its head behind the club and stamps, then at slot 0 charges the way it faces at
/// `rushSpeed` with its box open, until it skids to a stop at slot 1 or leaves the state. Three times as hard as its
/// plain damage. Needs two slots.
class Boss1Rush final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void ExitState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    /// Slot 1: the skid.
    void FinishRush();

protected:
    void SetUpSkillActions() override;
    void OnTriggerMainEvent() override;
    void UpdateSkillStat() override;

private:
    Engine::Ref<Combat::SkillImpacter> skillImpacter;
    float rushSpeed = 5;  ///< Units per second.
};

}  // namespace XLQ::Enemies
