/*
 * Throws darts paid for from a gauge that refills with time. OnFrame fills the gauge, and
 * BeTriggered checks it, starts the cooldown and animation through EnterState, launches a pooled
 * dart and then takes one unit. The dart is given this skill before it flies, and ImpactOnTarget
 * deals the damage last worked out by UpdateSkillStat at a throw.
 */
#include "hero/skills/HeroLaunchAttack.h"

#include <algorithm>

#include "combat/IImpactableObject.h"
#include "combat/hits/IProjectile.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameLayer.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/hud/DartsChargerView.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroLaunchAttack::Describe(Fields& fields) {
    CharacterSkill::Describe(fields);
    fields("launchPos", launchPos)("projectileItem", projectileItem)("projectileSpeed", projectileSpeed);
    fields("maxDarts", maxDarts)("chargeSpeed", chargeSpeed)("dartsTimeLife", dartsTimeLife);
}

void HeroLaunchAttack::OnStart() {
    CharacterSkill::OnStart();
    currentVolume = 0;
    // The stage has one gauge, and it is the player's: the arena opponent's darts must not fill or drain it.
    if (!componentManager->IsAlly()) return;
    if (const auto manager = Gameplay::GameplayManager::Instance())
        dartsChargerView = manager->GameController().DartsChargerView();
    if (!dartsChargerView) {
        SetEnabled(false);
        Log::Error("Cannot Find DartsChargerView");
        return;
    }
    dartsChargerView->ShowDartsView(0);
}

void HeroLaunchAttack::OnFrame(float dt) {
    // With the header's defaults an empty gauge passes 1 after half a second and is full, at 3,
    // after 1.5 s. It fills during the cooldown too.
    currentVolume = std::clamp(currentVolume + chargeSpeed * dt, 0.0f, maxDarts);
    if (dartsChargerView) dartsChargerView->ShowDartsView(currentVolume);
}

void HeroLaunchAttack::BeTriggered() {
    if (!IsAvailable()) return;
    EnterState();
    LaunchProjectile();
    // Paid after the launch, so a launch that throws an exception costs no unit. IsAvailable asks
    // for more than 1, so the gauge stays above zero: 1.5 becomes 0.5.
    currentVolume -= 1;
}

void HeroLaunchAttack::EnterState() {
    UpdateSkillStat();
    ResetActionTrigger();
    animDuration = 0;
    isReady = false;
    anim->PlayAnimationHash(CharacterAnimation::Hashes().launchHash, false, timeScale);
    CallLater(onRefreshed, cooldown, [this] { OnRefreshed(); });
}

void HeroLaunchAttack::UpdateSkillStat() {
    CharacterSkill::UpdateSkillStat();
    // Applied to the base call's result, so the order matters: a value of 100 leaves here as 85.
    SkillDamage().value *= 0.85f;
}

void HeroLaunchAttack::LaunchProjectile() {
    const auto dart = Common::Pooling::ObjectPooler::Instance().GetPooledObject(projectileItem);
    if (!dart) throw std::runtime_error("The pool gave no dart for " + Owner().Path());
    const auto projectile = dart->GetComponent<IProjectile>();
    if (!projectile) throw std::runtime_error("The dart " + dart->Name() + " has no projectile");
    projectile->Init(Ref<ISkill>(this));
    GameLayer::SetAttackerLayerIdBaseOnTeam(*dart, componentManager->IsAlly());
    // Without a `launchPos` the dart starts at the hero's centre. The direction's y is 0, so it
    // sets off level.
    const Vec2 start = launchPos ? launchPos->Position() : componentManager->CenterPosition();
    projectile->Launch(start, {static_cast<float>(movement->Direction()), 0}, projectileSpeed, dartsTimeLife);
    PlayMainAudio();
}

void HeroLaunchAttack::ImpactOnTarget(IImpactableObject& target) {
    target.GetDamaged(SkillDamage());
}

}  // namespace XLQ::Combat
