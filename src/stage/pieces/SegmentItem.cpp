/*
 * Funnels trigger and collision contacts into one collecting step, which reports to the stage,
 * switches the object off and plays the sound.
 */
#include "stage/pieces/SegmentItem.h"

#include "core/sound/SoundManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "stage/GameplayController.h"

namespace XLQ::Segment {

using Gameplay::GameplayController;

void SegmentItem::Describe(Engine::Fields& fields) {
    SegmentObject::Describe(fields);
    fields("value", value)("sfxImpact", sfxImpact);
}

void SegmentItem::OnCreated() {
    // Goes through the virtual method, so a subclass can replace how it registers.
    RegisterSegmentObject();
}

void SegmentItem::RegisterSegmentObject() {
    GameplayController::RegisterASegmentItem(*this);
}

void SegmentItem::OnTriggerEnter(Engine::Collider&) {
    OnImpact();
}

void SegmentItem::OnCollisionEnter(const Engine::Collision&) {
    OnImpact();
}

void SegmentItem::OnImpact() {
    // Two contacts can arrive in one batch; an item is collected once.
    if (!Owner().IsActive()) return;
    GameplayController::OnImpactSegmentItem(*this);
    // This also arms the check above: a second contact finds the object inactive and returns.
    Owner().SetActive(false);
    if (sfxImpact) SoundManager::Instance().PlaySfxGameplay(*sfxImpact);
}

}  // namespace XLQ::Segment
