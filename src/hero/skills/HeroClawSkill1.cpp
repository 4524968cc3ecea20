/*
 * Throws a stream of pooled claws from the air. BeTriggered reaches OnSuccessTriggered either
 * directly or through a routine that waits out the jump; from there the state is entered, the clip
 * played and the repeating LaunchProjectile started. The stream has no count of its own: it runs
 * until ExitState cancels it, which also takes back the shield, the gravity lock and the effect.
 * The target list outlives a single throw and is searched for anew only when it is empty.
 */
#include "hero/skills/HeroClawSkill1.h"

#include <glm/trigonometric.hpp>

#include "combat/hits/IProjectile.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/IMovement.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameLayer.h"
#include "core/pooling/ObjectPooler.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/platform/Random.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroClawSkill1::Describe(Fields& fields) {
    HeroWeaponSkill::Describe(fields);
    fields("launchPos", launchPos)("projectileItem", projectileItem)("projectileSpeed", projectileSpeed);
    fields("dartsTimeLife", dartsTimeLife)("fxSlash", fxSlash);
}

void HeroClawSkill1::BeTriggered() {
    if (!IsAvailable()) return;
    if (movement->IsInTheAir()) {
        OnSuccessTriggered();
        return;
    }
    // Another press during the jump replaces the waiting routine, so at most one of them leads to
    // a volley.
    KillJumpTrigger();
    jumpTriggerRoutine = StartRoutine(DoJumpTriggerRoutine());
}

// At least one frame passes before the speed is tested, so a jump that has not yet begun to rise
// is not taken for its top.
Routine HeroClawSkill1::DoJumpTriggerRoutine() {
    // Named through the base, because this class overrides OnInputJump to do nothing.
    CharacterSkill::OnInputJump();
    // The volley starts at the top of the jump, however it was pushed up.
    do co_await NextFrame();
    while (movement->VerticleVelocity() > 0);
    OnSuccessTriggered();
}

void HeroClawSkill1::OnSuccessTriggered() {
    stateMachine->ChangeState(Name());
    anim->PlayAnimationHash(CharacterAnimation::Hashes().skill1Hash, false, timeScale);
    OnTriggerMainEvent();
}

void HeroClawSkill1::EnterState() {
    HeroWeaponSkill::EnterState();
    componentManager->StatManager().EnableShield(true);
    movement->Stop();
    movement->MoveWithSpeed(0, 0);
    if (movement->IsInTheAir()) movement->SetLockGravity(true);
    StartCooldownRoutine(-1);
    PlaySlashEffect(true);
}

void HeroClawSkill1::OnTriggerMainEvent() {
    // Starts the total afresh, so that OnFinishCausingDamage judges this volley alone.
    totalDamageCaused = 0;
    // Claws leave at about 0.1 s, 0.17 s, 0.24 s and so on.
    CallRepeating("LaunchProjectile", 0.1f, 0.07f, [this] { LaunchProjectile(); });
}

Vec2 HeroClawSkill1::GetRandomLaunchDirection() const {
    const float angle = glm::radians(static_cast<float>(Random::Range(0, 360)));
    return {std::cos(angle), std::sin(angle)};
}

void HeroClawSkill1::LaunchProjectile() {
    // Each living target found gets one claw before the search is repeated: with three in range,
    // the fourth claw searches again. A horizontalRange of 4 searches out to 6.
    if (listTarget.empty())
        listTarget = componentManager->FindCharacterUnitsInRanged(*componentManager, horizontalRange * 1.5f, true);
    const Vec2 start = launchPos ? launchPos->Position() : componentManager->CenterPosition();
    // This direction stands when the list yields no living target.
    Vec2 direction = GetRandomLaunchDirection();
    // Targets that died since the search are passed over.
    while (!listTarget.empty()) {
        const auto target = listTarget.front();
        listTarget.erase(listTarget.begin());
        if (!target) continue;
        // Shifts the aim by up to half a unit on each axis, so repeated claws at one target do not
        // share a line.
        const Vec2 spread{Random::Range(-0.5f, 0.5f), Random::Range(-0.5f, 0.5f)};
        direction = target->CenterPosition() + spread - start;
        break;
    }
    DoShake();
    const auto claw = Common::Pooling::ObjectPooler::Instance().GetPooledObject(projectileItem);
    if (!claw) throw std::runtime_error("The pool gave no claw for " + Owner().Path());
    const auto projectile = claw->GetComponent<IProjectile>();
    if (!projectile) throw std::runtime_error("The claw " + claw->Name() + " has no projectile");
    projectile->Init(Ref<ISkill>(this));
    GameLayer::SetAttackerLayerIdBaseOnTeam(*claw, componentManager->IsAlly());
    // A target whose middle is the launch point itself is shot at straight ahead.
    if (glm::length(direction) < 1e-4f) direction = {static_cast<float>(movement->Direction()), 0};
    // Normalizing leaves the speed to projectileSpeed alone, however far the target is: an offset
    // of (3, 4) becomes (0.6, 0.8).
    projectile->Launch(start, glm::normalize(direction), projectileSpeed, dartsTimeLife);
    PlayMainAudio();
}

void HeroClawSkill1::OnFinishCausingDamage() {
    if (totalDamageCaused > 0) PlaySubAudio();
}

void HeroClawSkill1::PlaySlashEffect(bool isPlay) {
    if (!fxSlash) return;
    Transform& fx = fxSlash->GetTransform();
    fx.SetLocalPosition({0, 0.8f});
    fx.SetLocalDepth(movement->Direction() == 1 ? -0.3f : 0.3f);
    if (isPlay)
        fxSlash->Play();
    else
        fxSlash->Stop();
}

void HeroClawSkill1::ExitState() {
    KillJumpTrigger();
    HeroWeaponSkill::ExitState();
    componentManager->StatManager().EnableShield(false);
    movement->SetLockGravity(false);
    CancelCalls("LaunchProjectile");
    PlaySlashEffect(false);
}

}  // namespace XLQ::Combat
