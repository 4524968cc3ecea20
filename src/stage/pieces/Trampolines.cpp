/*
 * Throws a unit when its collider enters the trigger. OnTriggerEnter resolves the collider to an
 * impactable object, and ImpactOnTarget hands this object's position and the configured force to
 * the unit's state machine, which applies the push.
 */
#include "stage/pieces/Trampolines.h"

#include "combat/IComponentManager.h"
#include "combat/IImpactableObject.h"
#include "combat/states/StateMachine.h"
#include "combat/text/SkeletalEffectAnimationEventTrigger.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"

namespace XLQ::Gameplay {

void Trampolines::Describe(Engine::Fields& fields) {
    fields("force", force)("visualSkeleton", visualSkeleton);
}

void Trampolines::OnCreated() {
    if (visualSkeleton) visualSkeleton->Init();
}

void Trampolines::OnTriggerEnter(Engine::Collider& other) {
    ImpactOnTarget(DefinedImpactableObject::GetImpactableObject(other).Get());
}

void Trampolines::ImpactOnTarget(Combat::IImpactableObject* target) {
    // The collider may belong to nothing impactable, and an impactable object may have no unit
    // components. Both cases end here, before the animation and sound, so those play just for a
    // real throw.
    if (!target) return;
    auto* unit = target->Components();
    if (!unit) return;
    unit->CharacterStateMachine().AddForceByTrampolines(GetTransform().Position(), force);
    if (visualSkeleton) visualSkeleton->SetAnimation("Attack", false);
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Trampolines);
}

}  // namespace XLQ::Gameplay
