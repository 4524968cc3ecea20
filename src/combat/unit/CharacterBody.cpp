/*
 * Forwards each switch for a unit's colliders and visual straight to the part concerned. The two
 * colliders are required fields and are followed without a test, while the head anchor and the
 * visual may be absent and are tested first.
 */
#include "combat/unit/CharacterBody.h"

#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameLayer.h"
#include "engine/content/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "stage/DefinedImpactableObject.h"

namespace XLQ::Combat {

void CharacterBody::Describe(Engine::Fields& fields) {
    fields.Required("softBody", softBody).Required("hardBody", hardBody);
    fields("headAnchor", headAnchor)("bodyVisual", bodyVisual);
}

void CharacterBody::OnAwake(CharacterComponenManager& hub) {
    Gameplay::DefinedImpactableObject::DefineImpactableCollider(*softBody, hub.StatManager());
}

Engine::Vec2 CharacterBody::HeadPosition() const {
    // A unit without an anchor reports its own position, so text shows there instead of above the
    // head.
    return headAnchor ? headAnchor->Position() : GetTransform().Position();
}

void CharacterBody::EnableSoftBody(bool isEnable) {
    softBody->SetEnabled(isEnable);
}

void CharacterBody::EnableHardBody(bool isEnable) {
    hardBody->SetEnabled(isEnable);
}

void CharacterBody::EnableVisual(bool isEnable) {
    if (bodyVisual) bodyVisual->SetActive(isEnable);
}

void CharacterBody::OnTeamSet(bool isAlly) {
    GameLayer::SetBodyLayerIdBaseOnTeam(softBody->Owner(), isAlly);
}

}  // namespace XLQ::Combat
