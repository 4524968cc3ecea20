#pragma once

#include <vector>

#include "combat/skills/CharacterSkill.h"
#include "core/pooling/ObjectPoolItem.h"
#include "engine/time/Routine.h"

namespace Engine {
class Body;
class Skeleton;
}  // namespace Engine

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// The drowned king's summons: arms wide, he roars, and his brood leaps out of the ground in pairs around where his
/// target stood: `numberOfFishes` pairs, one fish every `delayInvoke` seconds, the first pair 2 units per pair out
/// on either side, each next pair closer, crossing over at the target. Each fish's ground glows with a marker for
/// 0.6 s before it leaps. The summons runs on after the attack ends; markers still showing when the king is put
/// away go with him.
class Boss2Attack5 final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void EnterState() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    /// A marker of `warningFish` from its pool, or none.
    Engine::Ref<Engine::SceneObject> GetAWarning();

protected:
    void OnTriggerMainEvent() override;

private:
    void OnDisabled() override;
    Engine::Routine DoCallFishCoroutine();
    /// One fish: its marker at `targetPoint`, then the fish from `startPoint` under it.
    Engine::Routine CallAFish(Engine::Vec2 targetPoint, Engine::Vec2 startPoint);

    float delayInvoke = 0.2f;  ///< Seconds between one fish and the next.
    int numberOfFishes = 10;   ///< Pairs.
    Common::Pooling::ObjectPoolItem babyFishItem, warningFish;
    Engine::RoutineHandle callFishCoroutine;
    std::vector<Engine::Ref<Engine::SceneObject>> shownWarnings;  ///< Markers whose fish has yet to leap.
};

/// One fish of the brood: it leaps straight up from where it is launched at `speed`, turned left or right at random,
/// and bites through its owner's skill all the way.
class BabyFishBoss5 final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void DefineSkill(Engine::Ref<Combat::CharacterSkill> skill);
    void Launch(Engine::Vec2 position);

private:
    Engine::Ref<Engine::Body> rigid2d;
    Engine::Ref<Engine::Skeleton> anim;
    Engine::Ref<Combat::SkillImpacter> impacter;
    float speed = 10;  ///< Units per second, upward, as it leaves the ground.
};

}  // namespace XLQ::Enemies
