/*
 * Builds the stage's heroes and ties the player's hero to the rest of the stage. An attribute set
 * picks a template by hero id, and the instance gets its team, its attributes and its gear before
 * an input hub drives it. SpawnPlayerHero stores its unit in the shared field hero, which the HUD
 * buttons and trap damage then read, so it has to be set before they are prepared. The PVP
 * opponent goes through the same spawning step but stays out of that field and plays by AI from a
 * hub of its own.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "combat/input/InputManager.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/HeroStatManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/util/ResourcePath.h"
#include "data/heroes/HeroConfig.h"
#include "data/stats/HeroAttributeSet.h"
#include "data/weapons/WeaponCollection.h"
#include "engine/content/Template.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/Scenes.h"
#include "hero/HeroComponentManager.h"
#include "hero/model/HeroGearManager.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"
#include "stage/hud/BtnSwitchAiMode.h"
#include "stage/hud/BtnSwitchWeapon.h"
#include "stage/level/Level.h"

namespace XLQ::Gameplay {
namespace {

/// Units between each arena hero and the checkpoint that they start at.
constexpr float ARENA_HALF_DISTANCE = 5;

}  // namespace

// The id fills both the folder and the file name, so id 3 gives heroPath followed by
// "Hero3/Hero3". No separator is put after heroPath, which must bring its own.
std::string GameplayController::HeroTemplatePath(int heroId) {
    return fmt::format("{0}Hero{1}/Hero{1}", Utilities::ResourcePath::heroPath, heroId);
}

// Returns an empty reference when the template does not exist, so callers must test the result
// before using it.
Engine::Ref<Combat::HeroComponentManager> GameplayController::SpawnHeroUnit(const HeroAttributeSet& set, bool isAlly) {
    const std::string path = HeroTemplatePath(set.heroId);
    if (!Engine::Template::Exists(path)) {
        Engine::Log::Error("Cannot load mainHero");
        return nullptr;
    }
    const auto unit = Engine::Template::Load(path).Instantiate()->GetComponent<Combat::HeroComponentManager>();
    unit->SetTeam(isAlly);
    // The unit gets its own copy, so replacing a value in its set leaves the caller's loadout as
    // it was.
    unit->SetAttributeSet(std::make_shared<HeroAttributeSet>(set));
    // Gear comes last, once the unit has its team and attribute set.
    unit->HeroGearManager().Init();
    return unit;
}

void GameplayController::SpawnPlayerHero() {
    // A stage loaded without a menu before it, as in developer scenes and tests, has no loadout and no hero.
    const auto& loadout = ConfigAssetRegistry::GameplayConfig()->PlayerHeroAttributeSet();
    // An empty weapon list stands for "no loadout". A missing template ends in the same branch
    // below, because SpawnHeroUnit then returns nothing.
    if (!loadout.listEquipedWeapon.empty()) hero = SpawnHeroUnit(loadout, true);
    if (!hero) {
        // Without a hero the stage still shows its level, from the start.
        if (const auto level = Engine::Scenes::FindComponent<Level>()) FollowWithCamera(level->GetTransform());
        // Leaving here also skips InitBtnSwitchWeapon and CalculateGameTrapDamage, which both use
        // hero without testing it.
        return;
    }
    hero->InitAwake(inputManager);
    hero->SetAiMode(false);
    FollowWithCamera(hero->Transform());
    Engine::Vec2 start = GetCheckPointPosition();
    // The opponent is moved the same distance the other way: with the checkpoint at x = 12 the
    // player starts at 7 and the opponent at 17.
    if (GameplayManager::GameMode() == GameMode::PVP) start.x -= ARENA_HALF_DISTANCE;
    hero->Transform().SetPosition(start);
    hero->Intro();

    auto& stats = hero->HeroStatManager();
    // From here a death enters the lives flow in OnHeroDie, and a hit shows the blood effect
    // through OnHeroBeHit.
    stats.AddRunOutOfHealthListener(Engine::Handler<>(this, &GameplayController::OnHeroDie));
    stats.AddOnHitListener(Engine::Handler<int>(this, &GameplayController::OnHeroBeHit));
    InitBtnSwitchWeapon();
    CalculateGameTrapDamage();
}

void GameplayController::SpawnOpponentPlayerHero() {
    const auto opponent = SpawnHeroUnit(ConfigAssetRegistry::GameplayConfig()->OpponentHeroAttributeSet(), false);
    if (!opponent) return;
    // A separate hub keeps the opponent's input apart from the player's, which hero receives
    // through inputManager.
    const auto hub = Engine::SceneObject::Create("OpponentInput")->AddComponent<Combat::InputManager>();
    opponent->InitAwake(hub);
    opponent->SetAiMode(true);
    opponent->Transform().SetPosition(GetCheckPointPosition() + Engine::Vec2(ARENA_HALF_DISTANCE, 0));
    opponent->Intro();
}

void GameplayController::InitBtnSwitchWeapon() {
    const auto& loadout = *hero->AttributeSet();
    const auto* heroConfig = ConfigAssetRegistry::GetHeroConfig(loadout.heroId);
    if (btnSwitchWeapon) {
        // A hero without a config, or with a single usable weapon type, gets no switch button.
        const bool shown = heroConfig && heroConfig->UsableWeaponTypes().size() > 1;
        btnSwitchWeapon->SetActive(shown);
        if (shown) {
            const bool canSwitch = loadout.listEquipedWeapon.size() > 1;
            // canSwitch is worked out once and copied into the click handler, so the button's
            // behaviour follows the loadout as it was at the start of the stage.
            btnSwitchWeapon->SetInteractableState(canSwitch);
            // Until a second weapon is worn, the button shows the hero's other kind, the one it waits for; once one
            // is, the hero's gear names the next weapon.
            const auto& kinds = heroConfig->UsableWeaponTypes();
            // With no weapon worn, the first usable kind counts as held. For kinds A and B with A
            // held, the search below finds B and its icon is shown.
            const auto held =
                loadout.listEquipedWeapon.empty() ? kinds.front() : loadout.listEquipedWeapon.front().weaponType;
            if (const auto other = std::ranges::find_if(kinds, [held](auto kind) { return kind != held; });
                !canSwitch && other != kinds.end())
                btnSwitchWeapon->ShowWeaponIcon(ConfigAssetRegistry::WeaponCollection()->GetWeaponTypeIcon(*other));
            btnSwitchWeapon->ListenToOnClickEvent(Engine::Handler<>(this, [this, canSwitch] {
                // A click can come long after this setup, so the hero is tested again at that
                // moment.
                if (!hero) return;
                if (canSwitch)
                    hero->CharacterStateMachine().OnInputTool();
                else
                    btnSwitchWeapon->ShowTextNoti("Your second weapon is not unlocked yet");
            }));
        }
    }
    if (btnSwitchAiMode) {
        const auto mode = GameplayManager::GameMode();
        const bool shown = mode == GameMode::Tower || mode == GameMode::TestScene;
        btnSwitchAiMode->SetActive(shown);
        if (shown) {
            // Reads the hero's present state, so SpawnPlayerHero sets the AI mode before it calls
            // this method.
            btnSwitchAiMode->EnableAiModeVisual(hero->AiOn());
            btnSwitchAiMode->ListenToOnClickEvent(Engine::Handler<>(this, [this] {
                if (!hero) return;
                hero->SwitchAiMode();
                btnSwitchAiMode->EnableAiModeVisual(hero->AiOn());
            }));
        }
    }
}

void GameplayController::CalculateGameTrapDamage() {
    switch (GameplayManager::GameMode()) {
        case GameMode::Story:
        case GameMode::Tower:
            // A third of the hero's original health, not of what is left, with the fraction
            // dropped: 1000 health gives 333. Hurt heroes therefore take the same trap damage as
            // fresh ones.
            generalTrapDamage.value = std::trunc(hero->HeroStatManager().OriginStats().hp / 3);
            break;
        case GameMode::TestScene:
        case GameMode::LevelDesign:
        case GameMode::None:
        case GameMode::TryWeapon:
        case GameMode::PVP:
            // These modes leave generalTrapDamage at the value it already had.
            break;
        default:
            // A mode added to GameMode must be placed in one of the groups above, or spawning the
            // player's hero throws here.
            throw std::out_of_range("Trap damage is not known for this mode");
    }
}

void GameplayController::FollowWithCamera(Engine::Transform& target) {
    const auto follow = Engine::Scenes::FindComponent<Engine::CameraFollow>();
    if (!follow) return;
    // Old targets go first, so the camera is left with this one alone, whether it is the hero or
    // the bare level.
    follow->RemoveAllTargets();
    follow->AddTarget(target, OFFSET_FOLLOW);
    follow->Snap();
}

}  // namespace XLQ::Gameplay
