/*
 * Ties a fighting unit to the stage as its boss and turns its death into the event that waiting
 * portals listen for.
 */
#include "stage/pieces/StageBoss.h"

#include <stdexcept>

#include "combat/unit/CharacterComponenManager.h"
#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::LevelDesign {

void StageBoss::Describe(Engine::Fields& fields) {
    fields("bossName", bossName)("bossAvatar", bossAvatar);
}

void StageBoss::OnStarted() {
    const auto unit = Owner().GetComponent<Combat::CharacterComponenManager>();
    if (!unit) throw std::logic_error("A stage boss must stand on a fighting unit");
    // Hooked before the stage is looked up, so the death is announced even when there is no stage
    // to assign the boss to.
    unit->OnDead().Add(this, &StageBoss::OnBossDead);
    if (const auto stage = Gameplay::GameplayManager::Instance())
        stage->GameController().AssignStageBoss(*unit, bossName, bossAvatar);
}

void StageBoss::OnBossDead(Combat::CharacterComponenManager& boss) {
    // Unhooked first, so a further death of the same unit does not announce it again.
    boss.OnDead().Remove(this, &StageBoss::OnBossDead);
    GameEvent::EventDispatcher::Instance().Dispatch(Combat::Events::ChapterBossDieEvent{});
}

}  // namespace XLQ::LevelDesign
