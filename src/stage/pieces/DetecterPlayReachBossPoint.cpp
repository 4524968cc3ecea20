#include "stage/pieces/DetecterPlayReachBossPoint.h"

#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace XLQ::LevelDesign {

void DetecterPlayReachBossPoint::OnTriggerEnter(Engine::Collider&) {
    // Two bodies may touch it within one physics step; only the first counts.
    if (!Owner().IsActive()) return;
    GameEvent::EventDispatcher::Instance().Dispatch(Combat::Events::PlayerReachBossPointEvent{});
    Owner().SetActive(false);
    Engine::Log::Info("Player Reach Boss");
}

}  // namespace XLQ::LevelDesign
