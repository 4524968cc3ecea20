/*
 * Reverses the ribbon's wind whenever it points the way the hero faces. OnStarted looks up the
 * ribbon and the hero's movement component, and OnUpdate compares the two on each tick, doing
 * nothing while either is unset. No turn is remembered: the sign of the wind's sideways part tells
 * whether the flip is still to be done.
 */
#include "hero/model/ScarfController.h"

#include "engine/effects/Ribbon.h"
#include "hero/HeroMovement.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

using namespace Engine;

namespace XLQ::Gameplay {

void ScarfController::Describe(Fields& fields) {
    fields("modelObject", modelObject)("strength", strength);
    fields("localPos", localPos)("localAngle", localAngle)("localScale", localScale);
}

void ScarfController::OnStarted() {
    scarf = Owner().GetComponentInChildren<Ribbon>();
    if (modelObject) heroMovement = modelObject->GetComponentInParent<Combat::HeroMovement>();
    if (Owner().ChildCount() > 0) {
        Transform& first = Owner().Child(0).GetTransform();
        first.SetLocalPosition(localPos);
        first.SetLocalRotation(localAngle);
        first.SetLocalScale(localScale);
    }
}

void ScarfController::OnUpdate(float /*deltaTime*/) {
    if (!scarf || !heroMovement) return;
    const Vec2 wind = scarf->ExternalAcceleration();
    const int facing = heroMovement->Direction();
    // The wind always blows against the facing; a wind with no sideways part is left as it is.
    Vec2 turned;
    // With strength 5, facing 1 and wind (5, 5) give (-5, 5). On the next tick x is negative, so
    // the setters are left alone until the hero turns.
    if (facing == 1 && wind.x > 0)
        turned = {-strength, strength};
    else if (facing == -1 && wind.x < 0)
        turned = {strength, strength};
    else
        return;
    scarf->SetExternalAcceleration(turned);
    scarf->SetRandomAcceleration(turned);
}

void ScarfController::AssignUpdatableObject(bool isAssign) {
    if (const auto manager = GameplayManager::Instance()) manager->GameController().AssignUpdateObject(*this, isAssign);
}

}  // namespace XLQ::Gameplay
