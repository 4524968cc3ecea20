/*
 * Flies a reusable dart from its launch to its first contact or the end of its time. A launch
 * places it, switches it on, gives it a velocity and may set a timer. A contact either hurts a
 * target or shows an effect at the dart's position. Contact and timer both end by switching the
 * object off, which leaves it ready for another launch.
 */
#include "stage/traps/PhiTieu.h"

#include <cmath>
#include <stdexcept>

#include "core/pooling/ObjectPooler.h"
#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/traps/Trap.h"

namespace XLQ::Gameplay {

void PhiTieu::Describe(Engine::Fields& fields) {
    fields.Required("rig2D", rig2D)("fxHitBlockItem", fxHitBlockItem)("velocity", velocity)(
        "trapDamage", trapDamage.value)("timeLife", timeLife)("impactAudioClip", impactAudioClip);
}

void PhiTieu::Launch(Engine::Vec2 position, float rotation) {
    auto& place = GetTransform();
    place.SetPosition(position);
    place.SetLocalRotation(rotation);
    Owner().SetActive(true);
    const float radians = glm::radians(rotation);
    // Heading 0 at the default speed gives (15, 0), and heading 90 gives about (0, 15).
    rig2D->SetVelocity(Engine::Vec2(std::cos(radians), std::sin(radians)) * velocity);
    if (timeLife > 0) {
        // A call still pending from an earlier launch could otherwise switch the dart off early in
        // this flight.
        CancelCalls(disableObject);
        CallLater(disableObject, timeLife, [this] { DisableObject(); });
    }
}

void PhiTieu::OnTriggerEnter(Engine::Collider& other) {
    // Two things can meet the dart in one batch of contacts; it strikes only the first.
    if (!Owner().IsActive()) return;
    if (const auto target = DefinedImpactableObject::GetImpactableObject(other))
        HurtByTrap(trapDamage, target.Get());
    else
        ShowFxHitBlock();
    DisableObject();
}

void PhiTieu::ShowFxHitBlock() {
    const auto fx = Common::Pooling::ObjectPooler::Instance().GetPooledObject(fxHitBlockItem);
    if (!fx) throw std::logic_error("The dart at " + Owner().Path() + " has no fxHitBlockItem");
    fx->GetTransform().SetPosition(GetTransform().Position());
    fx->SetActive(true);
    if (impactAudioClip) SoundManager::Instance().PlayOneShot(impactAudioClip);
}

void PhiTieu::DisableObject() {
    Owner().SetActive(false);
}

}  // namespace XLQ::Gameplay
