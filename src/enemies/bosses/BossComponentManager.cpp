/*
 * Adds a stage announcement to an enemy's start and to its death, each time after the base class
 * has done its own work.
 */
#include "enemies/bosses/BossComponentManager.h"

#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "engine/content/Fields.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Enemies {

void BossComponentManager::Describe(Engine::Fields& fields) {
    EnemyComponentManager::Describe(fields);
    fields("bossName", bossName)("bossAvatar", bossAvatar);
}

void BossComponentManager::OnStarted() {
    EnemyComponentManager::OnStarted();
    // Without a gameplay manager the boss still starts, but is assigned to no stage.
    if (const auto manager = Gameplay::GameplayManager::Instance()) manager->GameController().AssignBossChapter(*this);
}

void BossComponentManager::OnRunOutOfHeal() {
    EnemyComponentManager::OnRunOutOfHeal();
    // Sent last, so listeners run after the base class's death handling.
    GameEvent::EventDispatcher::Instance().Dispatch(XLQ::Combat::Events::ChapterBossDieEvent{});
}

}  // namespace XLQ::Enemies
