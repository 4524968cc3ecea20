/*
 * Shows a unit's effects by taking copies from the object pool, placing them at the unit and
 * switching them on. `OnAwake` keeps the references that later calls follow, and `OnStart`
 * subscribes the blood effect to the unit's hits, so it must come after `OnAwake`.
 */
#include "combat/unit/CharacterEffectController.h"

#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"

namespace XLQ::Combat {
namespace {

/// A pooled copy of `item` at `position`, turned as `facing` is when given; nothing when the pool has none.
void ShowPooled(const Common::Pooling::ObjectPoolItem& item, Engine::Vec2 position,
                const Engine::Transform* facing = nullptr) {
    const auto copy = Common::Pooling::ObjectPooler::Instance().GetPooledObject(item);
    if (!copy) return;
    auto& placed = copy->GetTransform();
    placed.SetPosition(position);
    // Without `facing`, the copy keeps the rotation it came from the pool with.
    if (facing) {
        placed.SetLocalRotation(facing->LocalRotation());
        placed.SetYaw(facing->Yaw());
    }
    // Switched on last, so the copy never shows at the place of its previous use.
    copy->SetActive(true);
}

}  // namespace

void CharacterEffectController::Describe(Engine::Fields& fields) {
    fields("bloodHitItem", bloodHitItem)("dieEffectItem", dieEffectItem)("dashItem", dashItem)("dieSound", dieSound);
}

void CharacterEffectController::OnAwake(CharacterComponenManager& hub) {
    componentManager = Engine::Ref<IComponentManager>(hub);
    // Kept for derived controllers; nothing in this class reads `movement` or `anim`. A unit
    // lacking either throws here.
    movement = hub.CharacterMovement();
    anim = hub.CharacterAnimation();
}

void CharacterEffectController::OnStart() {
    // Hits taken before the start step show no blood, even if the unit is already ready.
    componentManager->StatManager().AddOnHitListener({this, &CharacterEffectController::ShowBloodHitEffect});
}

void CharacterEffectController::ShowBloodHitEffect(int /*priority*/) {
    ShowPooled(bloodHitItem, componentManager->CenterPosition(), &componentManager->Transform());
}

void CharacterEffectController::ShowDieEffect() {
    ShowPooled(dieEffectItem, componentManager->Transform().Position());
}

void CharacterEffectController::ShowTakeDamageEffect(const DamageEffect& damageEffect) {
    // No `facing` is passed, so this effect does not turn with the unit, unlike blood and dash.
    ShowPooled(damageEffect.effectItem, componentManager->CenterPosition());
}

void CharacterEffectController::PlayDieSound() {
    if (dieSound) SoundManager::Instance().PlayOneShot(dieSound);
}

void CharacterEffectController::ShowFxDash() {
    ShowPooled(dashItem, componentManager->CenterPosition(), &componentManager->Transform());
    SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Dash, false);
}

}  // namespace XLQ::Combat
