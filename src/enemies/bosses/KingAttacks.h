#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {
class CharacterMovement;
class SkillImpacter;
}  // namespace XLQ::Combat

namespace XLQ::Enemies {

/// The drowned king's dash: it flies through its target and back, body open and solid off so that it passes
/// through, over three points: 2 units over the ground under the target, `deltaDest` beyond it and `deltaDest` short
/// of it. Then it takes the target's new place and flies the three legs again, and a last one back over the target:
/// seven legs. A target gone after the third leg ends it there. It uses no clip of its own: it flies in "Move".
class Boss2Attack1 final : public Combat::CharacterSkill {
public:
    static constexpr float REACHED_SQUARED = 0.06f;

    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    void GetAllDest();
    void MoveToDest();
    bool IsReachDest() const;

    int Pharse() const { return pharse; }
    Engine::Vec2 Dest(int index) const { return index == 0 ? dest0 : index == 1 ? dest1 : dest2; }

protected:
    void OnAnimationEnd() override;

private:
    /// Turns to `currentDest`, after which it flies on.
    void FaceDest();

    Engine::Vec2 dest0{0}, dest1{0}, dest2{0}, currentDest{0};
    float deltaDest = 7;                 ///< Units from the middle point to either side.
    float deltaYFromTargetPosition = 2;  ///< How high over the target's ground the middle point lies.
    int pharse = 0;                      ///< Legs flown this cast.
    float moveSpeed = 10;                ///< Units per second.
    Engine::Ref<Engine::ParticleEmitter> fxMove;
    Engine::Ref<Combat::SkillImpacter> skillImpacter;
};

/// The king's volley: it hovers and at each timeline slot throws a skull spear, the first backwards over its shoulder
/// and each later one farther forward, unless a stronger hit broke the volley.
class Boss2Attack2 final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void EnterState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;
    void LaunchSpear();

protected:
    void SetUpSkillActions() override;
    void OnTriggerMainEvent() override;

private:
    Common::Pooling::ObjectPoolItem spearPoolItem;
    Engine::Ref<Engine::Transform> launchPosition;
    Engine::Vec2 forcePerMeter{250, 50};
    int attackIndex = 0;  ///< Spears thrown this cast.
};

/// The king's dive: he rises and plunges head first (neither solid nor hittable from then on), and at slot 0 is gone;
/// a ripple follows his target along the ground. At slot 1 he bursts up 2 units over the target's ground (where he
/// vanished, when the target is gone), with an alarm over the ripple, and at slot 2 the burst hurts. Leaving the
/// state at any point brings him back whole and puts the ripple and the alarm away. Needs three slots.
class Boss2Attack4 final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void EnterState() override;
    void UpdateState(float dt) override;
    void ExitState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    /// Slot 0: gone under.
    void Dissapear();
    /// Slot 1: up out of the ground.
    void Appear();

    bool IsHiding() const { return isHiding; }

protected:
    void SetUpSkillActions() override;
    /// Slot 2: the burst.
    void OnTriggerMainEvent() override;

private:
    void HideWarnings();

    Engine::Vec2 hidePosition{0};
    Engine::Ref<Combat::SkillImpacter> skillImpacter;
    Common::Pooling::ObjectPoolItem warningPoolItem;
    bool isHiding = false;
    Engine::Ref<Combat::CharacterMovement> targetMovement;
    Engine::Ref<Engine::SceneObject> warningTransform;  ///< The ripple in use.
    Engine::Ref<Engine::SceneObject> sosWarning;        ///< The alarm over the ripple as he bursts up.
};

}  // namespace XLQ::Enemies
