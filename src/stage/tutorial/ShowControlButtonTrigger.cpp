#include "stage/tutorial/ShowControlButtonTrigger.h"

#include "core/events/EventDispatcher.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::Gameplay {

void ShowControlButtonTrigger::Describe(Engine::Fields& fields) {
    fields.Required("btnControl", btnControl);
}

void ShowControlButtonTrigger::OnTriggerEnter(Engine::Collider& /*other*/) {
    // Two colliders of the hero may enter in one step: the first one is enough.
    if (!Owner().IsActiveSelf()) return;
    GameEvent::EventDispatcher::Instance().Dispatch(ShowControlButtonEvent(btnControl));
    Owner().SetActive(false);
}

}  // namespace XLQ::Gameplay
