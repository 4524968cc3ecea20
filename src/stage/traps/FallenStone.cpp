/*
 * Carries a pooled stone through one drop: `FallFromPosition` places it and switches it on,
 * contacts hurt targets on the way, and the first contact with anything else breaks it and
 * switches it off, ready for another drop.
 */
#include "stage/traps/FallenStone.h"

#include "combat/IImpactableObject.h"
#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"

namespace XLQ::Gameplay {

void FallenStone::Describe(Engine::Fields& fields) {
    Trap::Describe(fields);
    fields.Required("rigid2D", rigid2D)("shakeOnBroke", shakeOnBroke)("brokeAudio", brokeAudio)("fxBroke", fxBroke);
}

void FallenStone::FallFromPosition(Engine::Vec2 position) {
    GetTransform().SetPosition(position);
    // A reused stone would otherwise start with the speed of its previous fall.
    rigid2D->SetVelocity({0, 0});
    Owner().SetActive(true);
}

void FallenStone::ImpactOnTarget(Combat::IImpactableObject& target) {
    target.GetDamagedByTrap(trapDamage);
}

void FallenStone::OnContact(Engine::Collider& other) {
    // Further contacts can still arrive after the stone has broken; without this check it would
    // shake, sound and burst again.
    if (!Owner().IsActive()) return;
    if (const auto target = DefinedImpactableObject::GetImpactableObject(other))
        ImpactOnTarget(*target);
    else
        Broke();
}

void FallenStone::Broke() {
    Owner().SetActive(false);
    Engine::CameraShake::ShakeMain(shakeOnBroke);
    if (brokeAudio) SoundManager::Instance().PlayOneShot(brokeAudio);
    if (const auto fx = Common::Pooling::ObjectPooler::Instance().GetPooledObject(fxBroke)) {
        // The burst is placed before it is switched on, so it starts where the stone broke.
        fx->GetTransform().SetPosition(GetTransform().Position());
        fx->SetActive(true);
    }
}

}  // namespace XLQ::Gameplay
