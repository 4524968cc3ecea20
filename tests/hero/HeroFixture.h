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

/// The stage in the test mode, on a level of a flat floor from x = -20 to 20 with a hard wall whose face is at x = 8.
/// The stage spawns the player's hero from the loadout it is given, and real keys command it through the stage's
/// input, as in the game.
class HeroStage : public EngineTest {
protected:
    HeroStage() : EngineTest(App::ComponentTable()) {
        WriteLevel(R"(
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

    /// The level of every mode: the arena's too, which plays on the tower's.
    void WriteLevel(std::string_view yaml) {
        WriteContent("scenes/TestScene", yaml);
        WriteContent("scenes/Tower", yaml);
    }

    /// A loadout of the given hero with the given weapons, the first in hand, and the properties the arena gives a
    /// loadout without any.
    static XLQ::HeroAttributeSet Loadout(int heroId, std::vector<EquipedWeaponStruct> weapons) {
        XLQ::HeroAttributeSet set;
        set.heroId = heroId;
        set.defaultWeaponType = weapons.front().weaponType;
        set.listEquipedWeapon = std::move(weapons);
        GameplayConfig::ValidateHeroAttributeSet(set);
        return set;
    }
    static XLQ::HeroAttributeSet Veyko() {
        return Loadout(0, {{WeaponType::Sword, 0, 0, 1}, {WeaponType::Spear, 0, 0, 1}});
    }

    /// Loads the stage with the player's loadout and lets it settle: the stage has spawned the hero, whose entrance
    /// is under way.
    HeroComponentManager& StartStage(const XLQ::HeroAttributeSet& set = Veyko(), GameMode mode = GameMode::TestScene) {
        auto& config = *ConfigAssetRegistry::GameplayConfig();
        config.SetGameMode(mode);
        config.SetPlayerHeroAttributeSet(set);
        config.SetOpponentHeroAttributeSet(set);
        Engine::Scenes::Load("Gameplay");
        RunFor(0.7f);
        const auto hero = XLQ::Gameplay::GameplayController::hero.As<HeroComponentManager>();
        if (!hero) throw std::runtime_error("the stage spawned no hero");
        return *hero;
    }

    /// Another hero, spawned as the stage spawns the arena's opponent: on the enemy side, driven by the computer
    /// through a command hub of its own that nothing feeds.
    HeroComponentManager& SpawnOpponent(const XLQ::HeroAttributeSet& set, Engine::Vec2 position) {
        const auto object =
            Engine::Template::Load(XLQ::Gameplay::GameplayController::HeroTemplatePath(set.heroId)).Instantiate();
        auto& hero = *object->GetComponent<HeroComponentManager>();
        hero.SetTeam(false);
        hero.SetAttributeSet(std::make_shared<XLQ::HeroAttributeSet>(set));
        hero.HeroGearManager().Init();
        hero.InitAwake(Engine::SceneObject::Create("OpponentInput")->AddComponent<InputManager>());
        hero.SetAiMode(true);
        object->GetTransform().SetPosition(position);
        hero.Intro();
        return hero;
    }

    /// A hero of Veyko's default loadout at the origin, in the stage, past its entrance.
    HeroComponentManager& ReadyHero(const XLQ::HeroAttributeSet& set = Veyko()) {
        auto& hero = StartStage(set);
        if (!RunUntil(hero, "Idle", 2)) throw std::runtime_error("the hero's entrance did not end");
        Step();
        return hero;
    }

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
