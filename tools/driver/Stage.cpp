/*
 * Puts the choice of stage into the gameplay config and the choice of hero into the player's
 * records, then loads the scene and runs frames until play is under way. `Start` reads the
 * selected hero from those records, so `Select` or `Choose` has to come before it. The result
 * arrives through an event: `WatchVerdict` must have seen the stage before it ends, or `Verdict`
 * and `Stars` have nothing to tell. These share `watched` and `verdict`, which belong together.
 */
#include "Stage.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Player.h"
#include "combat/IComponentManager.h"
#include "combat/states/IState.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameScenes.h"
#include "core/config/GameplayConfig.h"
#include "data/DataManager.h"
#include "data/heroes/HeroConfig.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/HeroId.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Template.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "hero/HeroComponentManager.h"
#include "menu/root/EntryController.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace Driver::Stage {
namespace {

using Json = nlohmann::ordered_json;
using XLQ::Gameplay::GameplayController;
using XLQ::Gameplay::GameplayManager;

// Measured in game time, as `Player::FRAME` for each frame waited, so a slow machine does not use
// it up sooner.
constexpr double PATIENCE = 30;

int TakeWhole(Words& words, std::string_view what) {
    const double number = words.TakeNumber(what);
    // 3 and 3.0 pass, while 2.5 and 0 are refused.
    if (number != std::floor(number) || number < 1) throw Failure(fmt::format("{} is a whole number from 1", what));
    return static_cast<int>(number);
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

/// What a dump tells of a unit.
struct Seen {
    explicit Seen(XLQ::Combat::IComponentManager& unit)
        : position(unit.Transform().Position()), stats(unit.StatManager()) {
        // Without a current state the name stays empty.
        if (const auto current = unit.CharacterStateMachine().CurrentState()) state = current->Name();
    }

    Engine::Vec2 position;
    std::string state;
    // Only a reference, so a `Seen` must not outlive its unit.
    const XLQ::Combat::StatManager& stats;
};

bool HasStarted() {
    const auto stage = GameplayManager::Instance();
    if (!stage) return false;
    // A spawned hero is proof enough. The check below is for a hero without a template, which
    // would never spawn: there it is enough that the controller is playing, or `Start` would wait
    // until its patience ran out.
    if (GameplayController::hero) return true;
    const int heroId = ConfigAssetRegistry::GameplayConfig()->PlayerHeroAttributeSet().heroId;
    return stage->GameController().IsPlaying() &&
           !Engine::Template::Exists(GameplayController::HeroTemplatePath(heroId));
}

/// The stage whose end is listened for, and how it ended.
Engine::Ref<GameplayManager> watched;
// Empty until the game is over, and meaningful only for the stage in `watched`.
std::optional<bool> verdict;

}  // namespace

void WatchVerdict() {
    if (Engine::Scenes::Active().Name() != GameScenes::GAMEPLAY) return;
    const auto stage = GameplayManager::Instance();
    // This runs each frame, so a stage already watched is passed over. Otherwise it would gain one
    // more handler with every frame.
    if (!stage || stage == watched) return;
    watched = stage;
    // The result of the stage before must not pass for that of the new one.
    verdict.reset();
    GameplayController::onGameOver.Add(stage.Get(), [](bool isPlayerSuccess, int) { verdict = isPlayerSuccess; });
}

std::optional<bool> Verdict() {
    const auto stage = GameplayManager::Instance();
    // A new stage can exist before `WatchVerdict` has noticed it. Until then `verdict` still
    // belongs to the old one.
    if (!stage || stage != watched) return std::nullopt;
    return verdict;
}

std::optional<int> Stars() {
    // An undecided stage and a lost one both differ from `true`, so both give nothing. Once past
    // this test, the instance below exists, as `Verdict` has checked it.
    if (Verdict() != true || GameplayManager::GameMode() != GameMode::Story) return std::nullopt;
    return GameplayManager::Instance()->Model().SummaryMissionResult();
}

void Start(Words& words) {
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    const std::string kind = words.Take("test, design, story or tower");
    if (kind == "test") {
        config.SetGameMode(GameMode::TestScene);
    } else if (kind == "design") {
        config.SetGameMode(GameMode::LevelDesign);
    } else if (kind == "story") {
        config.SetGameMode(GameMode::Story);
        config.SetChapterId(TakeWhole(words, "a chapter"));
        config.SetMissionId(TakeWhole(words, "a stage"));
    } else if (kind == "tower") {
        config.SetGameMode(GameMode::Tower);
        config.SetTowerLevel(TakeWhole(words, "a floor"));
    } else {
        throw Failure(fmt::format("unknown kind of stage '{}'", kind));
    }
    auto& data = XLQ::Data::DataManager::Instance();
    // The selected hero is looked up at this moment, which is why selecting has to come first.
    config.SetPlayerHeroAttributeSet(data.GetPlayerHeroAttributeSet(data.HeroDataManager().GetSelectedHeroId()));

    // The menu outlives scene loads and hides itself while a stage runs, as its own start of a stage does.
    if (const auto menu = XLQ::Entry::EntryController::Instance()) menu->SetActive(false);
    // From a running stage, the old one has to go before the new one counts as started.
    const auto previous = GameplayManager::Instance();
    Engine::Scenes::Load(GameScenes::GAMEPLAY);
    // `previous` is null from the start when no stage was running. Otherwise it has to turn null
    // on its own as the old manager goes, since nothing in the loop clears it. Until then
    // `HasStarted` might be answered by the old stage's hero.
    for (double waited = 0; previous || !HasStarted(); waited += Player::FRAME) {
        if (waited >= PATIENCE) throw Failure(fmt::format("after {} s the stage has not started", PATIENCE));
        Player::WaitFrame();
    }
}

void Select(Words& words) {
    if (!words.Accept("hero")) throw Failure("expected hero");
    const double number = words.TakeNumber("a hero id");
    const int heroId = static_cast<int>(number);
    // 2.5 is cut to 2 and no longer equals itself, so it is refused and not taken for hero 2.
    if (number != heroId) throw Failure(fmt::format("there is no hero {}", number));
    Choose(heroId, words.AtEnd() ? std::string() : words.Take("a kind of weapon"));
}

void Choose(int heroId, const std::string& weapon) {
    // Checked before the records are touched, so an unknown id changes nothing.
    if (std::ranges::find(ALL_HERO_IDS, heroId) == ALL_HERO_IDS.end())
        throw Failure(fmt::format("there is no hero {}", heroId));
    auto& data = XLQ::Data::DataManager::Instance();
    auto& heroes = data.HeroDataManager();
    if (!heroes.GetHeroDataById(heroId).IsUnlocked()) heroes.UnlockCharacter(heroId);
    heroes.SelectHero(heroId);
    // By now the hero is unlocked and selected, and stays so even if the weapon is refused below.
    if (weapon.empty()) return;

    const WeaponType type = UsableWeapon(heroId, weapon);
    auto& weapons = data.WeaponDataManager();
    if (!weapons.IsWeaponAvailable(type, 0)) weapons.UnlockWeapon(type, 0);
    heroes.SelectWeaponToUse(heroId, type, 0);
}

WeaponType UsableWeapon(int heroId, const std::string& name) {
    const auto type = Engine::EnumNamed<WeaponType>(name);
    const auto& usable = XLQ::Data::HeroConfig::Of(heroId).UsableWeaponTypes();
    // An unknown name and a weapon that belongs to other heroes get the same failure. `type` is
    // tested first because an empty one must not be dereferenced.
    if (!type || std::ranges::find(usable, *type) == usable.end())
        throw Failure(fmt::format("hero {} has no weapon '{}'", heroId, name));
    return *type;
}

Json Hero() {
    const auto& hero = GameplayController::hero;
    // The null pointer becomes a JSON null, so a dump without a hero still has the key.
    if (!hero) return nullptr;
    const Seen seen(*hero);
    const auto velocity = hero->Rigid2D().Velocity();
    return {
        {"x", Rounded(seen.position.x)},
        {"y", Rounded(seen.position.y)},
        {"vx", Rounded(velocity.x)},
        {"vy", Rounded(velocity.y)},
        {"state", seen.state},
        {"hp", Rounded(seen.stats.CurrentStats().hp)},
        {"maxHp", Rounded(seen.stats.OriginStats().hp)},
    };
}

}  // namespace Driver::Stage
