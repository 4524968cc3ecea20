/*
 * Turns events of a costume's clips into pooled effects and character sounds, and resolves the
 * joint that holds the weapon. Describe publishes the handlers under names that content can bind
 * to; three of them show an effect through ShowEffect and then play a sound, while landing has a
 * sound alone. Init stores the parent's transform, which places the effects.
 */
#include "hero/model/HeroModelFxController.h"

#include "combat/text/SkeletalEffectPlayer.h"
#include "core/config/GameStatic.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"

using namespace Engine;
using XLQ::Common::Pooling::ObjectPooler;
using XLQ::Common::Pooling::ObjectPoolItem;

namespace XLQ::Combat {

void HeroModelFxController::Describe(Fields& fields) {
    fields("weaponJoinPath", weaponJoinPath)("footStepItem", footStepItem)("jumpFxItem", jumpFxItem);
    fields("jump2FxItem", jump2FxItem);
    // The quoted names are what content binds to, so renaming one breaks the bindings that use it.
    fields.Action("Footstep", this, &HeroModelFxController::Footstep);
    fields.Action("JumpFx", this, &HeroModelFxController::JumpFx);
    fields.Action("Jump2Fx", this, &HeroModelFxController::Jump2Fx);
    fields.Action("LandingSfx", this, &HeroModelFxController::LandingSfx);
}

void HeroModelFxController::Init() {
    // Without a parent `rootTrans` stays null, and ShowEffect falls back to the model's own
    // transform.
    if (const auto parent = Owner().Parent()) rootTrans = parent->GetTransform();
}

Transform& HeroModelFxController::WeaponJoin() {
    if (!weaponJoin) {
        // Authors may end the path with a slash, as a joint's path in a model is usually written.
        std::string path = weaponJoinPath;
        while (!path.empty() && path.back() == '/') path.pop_back();
        const auto joint = Owner().Find(path);
        // A missing joint throws instead of returning null, since the method hands out a
        // reference. Nothing is cached then, so a later call searches again.
        if (!joint) throw std::runtime_error("The model " + Owner().Path() + " has no weapon joint at " + path);
        weaponJoin = joint->GetTransform();
    }
    return *weaponJoin;
}

void HeroModelFxController::Footstep() {
    ShowEffect(footStepItem);
    SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Foot_step, false);
}

void HeroModelFxController::JumpFx() {
    ShowEffect(jumpFxItem);
    SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Jump, false);
}

void HeroModelFxController::Jump2Fx() {
    ShowEffect(jump2FxItem);
    SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Jump_2, false);
}

void HeroModelFxController::LandingSfx() {
    SoundManager::Instance().PlaySfxCharacter(SfxCharacter::Landing, false);
}

void HeroModelFxController::ShowEffect(const ObjectPoolItem& item) {
    const Transform& root = rootTrans ? *rootTrans : GetTransform();
    // The pool gives nothing for an item without a template; the sound plays all the same.
    const auto effect = ObjectPooler::Instance().Show(item, root.Position(), root.Yaw());
    if (!effect) return;
    // Only effects with a skeletal player need their animation started here; others are left as
    // the pool shows them.
    if (const auto figure = effect->GetComponent<SkeletalEffectPlayer>())
        figure->SetAnimationWithoutAnimState(true, GameStatic::DEFAULT_SKELETAL_ANIM, false);
}

}  // namespace XLQ::Combat
