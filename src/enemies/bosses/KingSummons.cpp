/*
 * Entering the attack starts one routine that paces the brood, and that routine starts another for
 * each fish, so warnings and leaps overlap. A fish's routine shows a pooled marker, waits, hides
 * it and launches a pooled fish, whose hits go through the king's skill. The fish routines and the
 * disabling of the king share the list of markers still showing.
 */
#include "enemies/bosses/KingSummons.h"

#include <algorithm>

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/hits/SkillImpacter.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/movement/IAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/skills/ISkillManager.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/animation/Skeleton.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Enemies {
namespace {

/// Seconds a fish's ground glows before it leaps.
constexpr float WARNING_TIME = 0.6f;
/// Units below its mark that a fish starts its leap.
constexpr float FISH_DEPTH = 5;
/// Units between neighbouring fish of one side.
constexpr float FISH_SPACING = 2;

}  // namespace

void Boss2Attack5::Describe(Engine::Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("delayInvoke", delayInvoke)("numberOfFishes", numberOfFishes)("babyFishItem", babyFishItem)("warningFish",
                                                                                                       warningFish);
}

// Does its own set-up without calling CharacterSkill::EnterState, so a change to the base entry
// doesn't reach this skill. The cooldown runs from the start of the cast.
void Boss2Attack5::EnterState() {
    ResetActionTrigger();
    movement->MoveWithSpeed(0, 0);
    animDuration = 0;
    isReady = false;
    brokeAction = false;
    anim->PlayAnimation(Name(), false, timeScale);
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
    callFishCoroutine = StartRoutine(DoCallFishCoroutine());
}

void Boss2Attack5::OnTriggerMainEvent() {
    anim->PlayAnimation("Idle", true, 1);
}

Engine::Routine Boss2Attack5::DoCallFishCoroutine() {
    const auto target = skillManager->CurrentTarget();
    // Read once: the brood comes up around this spot even if the target moves on.
    const Engine::Vec2 centre = target ? target->CharacterMovement().PositionOnGround() : Engine::Vec2{0};
    const int half = numberOfFishes / 2;
    for (int i = 0; i < numberOfFishes; ++i) {
        // With 10 pairs, half is 5 and the offset runs 10, 8 and so on through 0 to -8.
        const Engine::Vec2 offset{FISH_SPACING * float(half - i), 0};
        for (const Engine::Vec2 point : {centre + offset, centre - offset}) {
            StartRoutine(CallAFish(point, point - Engine::Vec2{0, FISH_DEPTH}));
            // Waits for the pause only, not for the fish: at 0.2 s apart and 0.6 s of warning,
            // about three markers glow together.
            co_await Engine::Seconds(delayInvoke);
        }
    }
}

// The points are taken by value because the routine outlives the loop variables they come from.
Engine::Routine Boss2Attack5::CallAFish(Engine::Vec2 targetPoint, Engine::Vec2 startPoint) {
    const auto warning = GetAWarning();
    // Without a marker the wait and the leap still take place.
    if (warning) {
        warning->GetTransform().SetPosition(targetPoint);
        warning->SetActive(true);
        shownWarnings.push_back(warning);
    }
    co_await Engine::Seconds(WARNING_TIME);
    if (warning) {
        warning->SetActive(false);
        // Off the list once hidden, so OnDisabled can't switch off a marker the pool has since
        // lent to another fish.
        std::erase(shownWarnings, warning);
    }
    const auto object = Common::Pooling::ObjectPooler::Instance().GetPooledObject(babyFishItem);
    if (!object) co_return;
    if (const auto fish = object->GetComponent<BabyFishBoss5>()) {
        // The skill is set before Launch switches the impacter on, so the first bite already has
        // its owner.
        fish->DefineSkill(this);
        fish->Launch(startPoint);
    }
}

Engine::Ref<Engine::SceneObject> Boss2Attack5::GetAWarning() {
    return Common::Pooling::ObjectPooler::Instance().GetPooledObject(warningFish);
}

void Boss2Attack5::OnDisabled() {
    // The routines stop with the king's object; the markers they showed would otherwise glow on for ever.
    for (const auto& warning : std::exchange(shownWarnings, {}))
        if (warning) warning->SetActive(false);
}

void Boss2Attack5::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

void BabyFishBoss5::Describe(Engine::Fields& fields) {
    fields("rigid2d", rigid2d)("anim", anim)("impacter", impacter)("speed", speed);
}

void BabyFishBoss5::DefineSkill(Engine::Ref<Combat::CharacterSkill> skill) {
    if (impacter) impacter->Init(Engine::Ref<Combat::ISkill>(skill.Get()));
}

void BabyFishBoss5::Launch(Engine::Vec2 position) {
    // Placed before it is activated, so it doesn't appear where it last was.
    GetTransform().SetPosition(position);
    Owner().SetActive(true);
    if (rigid2d) rigid2d->SetVelocity({0, speed});
    if (impacter) impacter->SetActive(true);
    if (anim) {
        anim->Play("Up-4", false, 0);
        anim->GetTransform().SetYaw(Engine::Random::Value() < 0.5f ? 0 : 180);
    }
}

}  // namespace XLQ::Enemies
