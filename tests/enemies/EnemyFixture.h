#pragma once

#include <string>
#include <string_view>

#include "app/ComponentTable.h"
#include "combat/IComponentManager.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/states/IState.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "engine/physics/Body.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "hero/HeroComponentManager.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "support/EngineTest.h"

namespace EnemyTest {

using XLQ::Combat::CharacterComponenManager;
using XLQ::Gameplay::GameplayController;

/// The real stage, on a long flat floor of the test's own from x = -40 to 40, with real enemies from their templates
/// and the player's hero, spawned by the stage, who stands where a test puts him and is given no commands. A target
/// is a unit of the player's side that stands still and never strikes back.
class EnemyStageTest : public EngineTest {
protected:
    EnemyStageTest() : EngineTest(App::ComponentTable()) {
        WriteContent("scenes/TestScene", R"(
Floor:
  layer: HardBlock
  position: [-40, -1]
  TerrainCollider: {rows: ["################################################################################"]}
)");
        WriteContent("templates/Target", R"(
extends: Dev/Duelist
CharacterComponenManager: {isAlly: true}
CharacterMovement: {walkSpeed: 0, chaseSpeed: 0}
SparringStateMachine: {restTime: 1000}
CharacterSkillManager: {whatIsOpponent: EnemyBody, sightRadius: 0}
CharacterStatManager: {originStats: {hp: 100000}}
children:
  Blade: {layer: AllyAttacker}
)");
    }

    /// Loads the stage in `mode` with the player's hero and loadout as a new save has them, and runs it until the
    /// hero has spawned.
    void StartStage(GameMode mode = GameMode::TestScene) {
        auto& config = *ConfigAssetRegistry::GameplayConfig();
        auto& data = XLQ::Data::DataManager::Instance();
        config.SetPlayerHeroAttributeSet(data.GetPlayerHeroAttributeSet(data.HeroDataManager().GetSelectedHeroId()));
        config.SetGameMode(mode);
        Engine::Scenes::Load("Gameplay");
        RunFor(0.7f);
    }

    /// The stage's hero, moved to `x`.
    CharacterComponenManager& AddHero(float x) {
        auto& hero = *GameplayController::hero;
        hero.Transform().SetPosition({x, 0});
        return hero;
    }
    /// The stage's hero on a ledge of his own 16 units over x = 0: near enough to keep the enemies below awake, and
    /// out of their sight, so that they fight only the targets a test gives them.
    CharacterComponenManager& PerchHero() {
        Spawn("layer: HardBlock\nposition: [-2, 15]\nTerrainCollider: {rows: [\"####\"]}");
        auto& hero = *GameplayController::hero;
        hero.Transform().SetPosition({0, 16});
        return hero;
    }
    CharacterComponenManager& AddTarget(float x) {
        return Unit(Spawn("extends: Target\nposition: [" + std::to_string(x) + ", 0]"));
    }

    /// An enemy of `kind` (a template under `Enemies/`) at `x`, facing left unless `facingRight`, with `changes`.
    CharacterComponenManager& AddEnemy(float x, std::string_view kind = "Ronin", bool facingRight = false,
                                       std::string_view changes = "") {
        return Unit(Spawn("extends: Enemies/" + std::string(kind) + "\nposition: [" + std::to_string(x) +
                          ", 0]\nyaw: " + (facingRight ? "0" : "180") + "\n" + std::string(changes)));
    }

    static CharacterComponenManager& Unit(const Engine::Ref<Engine::SceneObject>& object) {
        return *object->GetComponent<CharacterComponenManager>();
    }
    static std::string State(CharacterComponenManager& unit) {
        const auto state = unit.CharacterStateMachine().CurrentState();
        return state ? state->Name() : "none";
    }
    static float Hp(CharacterComponenManager& unit) { return unit.StatManager().CurrentStats().hp; }
    static float X(CharacterComponenManager& unit) { return unit.Transform().Position().x; }

    /// Runs frames until `holds` or `seconds` have passed; whether it held.
    template <class Holds>
    bool RunUntil(Holds holds, float seconds) {
        for (float t = 0; t < seconds; t += FRAME) {
            if (holds()) return true;
            Step();
        }
        return holds();
    }
};

}  // namespace EnemyTest
