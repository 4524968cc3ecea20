#pragma once

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {
class SkillImpacter;
}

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

}  // namespace XLQ::Enemies
