/*
 * Turns each contact with a hit target into a climb request to the stage, and keeps no state
 * between contacts.
 */
#include "stage/pieces/ClimbBlock.h"

#include "combat/IImpactableObject.h"
#include "engine/content/Fields.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayController.h"

namespace XLQ::Gameplay {

void ClimbBlock::Describe(Engine::Fields& fields) {
    // Both are `Required` because the trigger handler dereferences them without a test.
    fields.Required("climbFrom", climbFrom).Required("climbTo", climbTo);
}

void ClimbBlock::OnTriggerEnter(Engine::Collider& other) {
    if (const auto target = DefinedImpactableObject::GetImpactableObject(other))
        GameplayController::InvokeClimbBlockHit(*target, *climbFrom, GetTransform(), *climbTo);
}

}  // namespace XLQ::Gameplay
