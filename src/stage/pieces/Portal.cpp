/*
 * Slides a gate between local height 0 and `openUpY` on trigger contacts, subject to
 * `isAllowOpen`. A gate that waits for the boss starts locked and is unlocked by the death event,
 * but moves only at the next contact.
 */
#include "stage/pieces/Portal.h"

#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace XLQ::Gameplay {

using GameEvent::EventDispatcher;

void Portal::Describe(Engine::Fields& fields) {
    fields.Required("portalVisual", portalVisual)
        .Required("detecter", detecter)("openUpY", openUpY)("isListenEventToOpen", isListenEventToOpen);
    fields.Action("AllowOpen", this, &Portal::AllowOpen);
}

void Portal::OnCreated() {
    if (!isListenEventToOpen) return;
    // Shut until the boss has died: a blade's box that meets the bars reaches this gate too, and must not open it.
    isAllowOpen = false;
    detecter->SetActive(false);
    EventDispatcher::Instance().AddListener<Combat::Events::ChapterBossDieEvent>(this,
                                                                                 &Portal::OnChapterBossDieHandler);
}

void Portal::OnDestroyed() {
    auto& events = EventDispatcher::Instance();
    // The dispatcher may already be disposed at shutdown.
    if (!events.Disposed())
        events.RemoveListener<Combat::Events::ChapterBossDieEvent>(this, &Portal::OnChapterBossDieHandler);
}

void Portal::OnChapterBossDieHandler(const Combat::Events::ChapterBossDieEvent&) {
    isAllowOpen = true;
    detecter->SetActive(true);
}

void Portal::OnTriggerEnter(Engine::Collider&) {
    if (isAllowOpen) MoveGate(openUpY);
}

void Portal::OnTriggerExit(Engine::Collider&) {
    // A boss gate skips the closing, so once up it stays up.
    if (!isListenEventToOpen) MoveGate(0);
}

void Portal::MoveGate(float toY) {
    // The running motion is dropped first, so two tweens never pull the gate at once. The new one
    // starts from the present height: left at 1.5, the gate takes the full half second down to 0.
    tweener.Kill();
    const Engine::Vec2 at = portalVisual->LocalPosition();
    tweener = Engine::Tween::MoveLocal(*portalVisual, {at.x, toY}, MOTION).Eased(Engine::Ease::InOutQuad);
}

}  // namespace XLQ::Gameplay
