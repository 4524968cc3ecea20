#pragma once

#include <memory>
#include <string>

#include "app/ComponentTable.h"
#include "combat/input/InputManager.h"
#include "combat/states/IState.h"
#include "combat/states/StateMachine.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "engine/physics/Body.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "hero/HeroComponentManager.h"
#include "hero/model/HeroGearManager.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "support/EngineTest.h"

namespace HeroTest {

using namespace XLQ::Combat;

/// A stage in the test mode on a flat floor from x = -20 to 20, with a hard wall whose face is at x = 8, and a hero
/// spawned on it the way the stage spawns one. The hero is commanded by real keys through the stage's input.
class HeroStage : public EngineTest {
protected:
    HeroStage() : EngineTest(App::ComponentTable()) {
        // The stage as the game has it, with the dart gauge on its HUD, which the darts charge only with.
        WriteContent("scenes/Gameplay", R"(
Stage:
  GameplayManager: {}
  CombatEffectManager: {}
  GameplayController: {gameplayCanvas: Hud, dartsChargerView: Hud/Darts}
  children:
    Hud:
      active: false
      Canvas: {}
      children:
        Controls: {extends: Combat/Controls}
        Darts:
          DartsChargerView: {txtDartCount: Count, filledImage: Fill}
          children:
            Count: {UiText: {text: "0"}}
            Fill: {UiImage: {sprite: white}}
Camera:
  Camera: {viewHeight: 12}
  CameraFollow: {}
)");
        WriteContent("scenes/TestScene", R"(
Floor:
  layer: HardBlock
  position: [-20, -1]
  TerrainCollider: {rows: ["########################################"]}
Wall:
  layer: HardBlock
  position: [8, 0]
  TerrainCollider: {rows: ["#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#"]}
)");
    }

    /// A loadout of the given hero with the given weapons, the first in hand.
    static XLQ::HeroAttributeSet Loadout(int heroId, std::vector<EquipedWeaponStruct> weapons) {
        XLQ::HeroAttributeSet set;
        set.heroId = heroId;
        set.defaultWeaponType = weapons.front().weaponType;
        set.listEquipedWeapon = std::move(weapons);
        return set;
    }
    static XLQ::HeroAttributeSet Veyko() {
        return Loadout(0, {{WeaponType::Sword, 0, 0, 1}, {WeaponType::Spear, 0, 0, 1}});
    }

    /// Loads the stage and lets it settle.
    void StartStage(GameMode mode = GameMode::TestScene) {
        ConfigAssetRegistry::GameplayConfig()->SetGameMode(mode);
        Engine::Scenes::Load("Gameplay");
        RunFor(0.7f);
    }

    /// Spawns a hero as the stage does: team, loadout, gear, wake-up with its commands, then its entrance.
    HeroComponentManager& SpawnHero(const XLQ::HeroAttributeSet& set, Engine::Vec2 position, bool isAlly = true) {
        const auto object =
            Engine::Template::Load("Hero" + std::to_string(set.heroId) + "/Hero" + std::to_string(set.heroId))
                .Instantiate();
        auto& hero = *object->GetComponent<HeroComponentManager>();
        hero.SetTeam(isAlly);
        hero.SetAttributeSet(std::make_shared<XLQ::HeroAttributeSet>(set));
        hero.HeroGearManager().Init();
        const auto input =
            isAlly ? StageInput() : Engine::SceneObject::Create("OpponentInput")->AddComponent<InputManager>();
        hero.InitAwake(input);
        hero.SetAiMode(!isAlly);
        object->GetTransform().SetPosition(position);
        hero.Intro();
        Step();
        return hero;
    }

    /// A hero of Veyko's default loadout at the origin, in the stage, past its entrance.
    HeroComponentManager& ReadyHero(const XLQ::HeroAttributeSet& set = Veyko()) {
        StartStage();
        auto& hero = SpawnHero(set, {0, 0});
        RunFor(1.6f);
        return hero;
    }

    static Engine::Ref<InputManager> StageInput() { return Engine::Scenes::FindComponent<InputManager>(); }

    void Down(Engine::Key key) { Engine::GetSystem<Engine::Input>().Push(Engine::KeyEvent{key, true}); }
    void Up(Engine::Key key) { Engine::GetSystem<Engine::Input>().Push(Engine::KeyEvent{key, false}); }
    /// A tap: down for one frame, then up. (The keyboard takes one action key a frame, so a down and an up in the
    /// same frame would leave the key held.)
    void Press(Engine::Key key) {
        Down(key);
        Step();
        Up(key);
        Step();
    }

    static std::string State(HeroComponentManager& hero) {
        const auto state = hero.CharacterStateMachine().CurrentState();
        return state ? state->Name() : "none";
    }
    static Engine::Vec2 Position(HeroComponentManager& hero) { return hero.Transform().Position(); }
    static Engine::Vec2 Velocity(HeroComponentManager& hero) { return hero.Rigid2D().Velocity(); }

    /// Runs frames until the hero is in `state`, for at most `seconds`; whether it got there.
    bool RunUntil(HeroComponentManager& hero, std::string_view state, float seconds = 3) {
        for (float t = 0; t < seconds; t += FRAME) {
            if (State(hero) == state) return true;
            Step();
        }
        return State(hero) == state;
    }
};

}  // namespace HeroTest
