/*
 * Checks how units, colliders and updatable objects are registered, and how a stage starts, runs
 * and ends around them. The search tests use a bare TeamManager, while the later ones start a
 * stage and go through its controller, whose static hero and events outlive a single call. Lists
 * keep the order of joining, and that order decides ties, search results and the sequence of
 * ticks. Timed tests sample just before and just after a limit, so changing one wait shifts every
 * check that follows it.
 */
#include "StageFixture.h"

#include <set>

#include "combat/IImpactableObject.h"
#include "core/config/ConfigAssetRegistry.h"
#include "data/DataManager.h"
#include "data/weapons/WeaponCollection.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "hero/HeroComponentManager.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayModel.h"
#include "stage/IUpdatable.h"
#include "stage/TeamManager.h"
#include "support/TowerScene.h"

using namespace Engine;
using namespace XLQ::Gameplay;
using XLQ::Combat::CharacterType;
using XLQ::Combat::IComponentManager;

namespace {

using UnitSearch = StageTest;

// The list grows step by step, and each check depends on the units added before it. The nearest
// unit is taken by distance, with list order as the tie-break.
TEST_F(UnitSearch, TheNearestUnitWinsTiesByOrderAndTheFirstStandsInWhenAllAreFar) {
    TeamManager team;
    auto& finder = AddUnit({0, 0});
    EXPECT_FALSE(team.FindNearestUnit(finder)) << "nobody is listed";

    auto& far = AddUnit({400, 0});
    team.AddTeamUnit(far);
    EXPECT_EQ(team.FindNearestUnit(finder).Get(), &far) << "one unit is found however far away";

    auto& left = AddUnit({-3, 0});
    auto& right = AddUnit({3, 0});
    team.AddTeamUnit(left);
    team.AddTeamUnit(right);
    // Adding the same unit again changes neither the count nor its place: the list stays far,
    // left, right.
    team.AddTeamUnit(left);
    EXPECT_EQ(team.UnitCount(), 3) << "a unit is listed once";
    EXPECT_EQ(team.FindNearestUnit(finder).Get(), &left) << "a tie goes to the one listed first";

    // The finder is at distance 0 from itself, so it beats left and right at 3. The search does
    // not skip the unit that asks.
    team.AddTeamUnit(finder);
    EXPECT_EQ(team.FindNearestUnit(finder).Get(), &finder) << "the finder's own side holds the finder";

    // Left goes by destruction and the finder by removal, which leaves far at 400 and right at 3.
    // No call to RemoveTeamUnit is needed for a destroyed unit.
    left.Owner().DestroyNow();
    team.RemoveTeamUnit(finder);
    EXPECT_EQ(team.FindNearestUnit(finder).Get(), &right) << "a destroyed unit drops out";
    EXPECT_EQ(team.UnitCount(), 2);
}

TEST_F(UnitSearch, RangeIsStrictAndKeepsListOrder) {
    TeamManager team;
    auto& finder = AddUnit({0, 0});
    auto& atRange = AddUnit({5, 0});
    auto& inside = AddUnit({0, -4.9f});
    team.AddTeamUnit(atRange);
    team.AddTeamUnit(finder);
    team.AddTeamUnit(inside);

    // The units stand at distances 5, 0 and 4.9 in list order. Range 0 finds nobody, not even the
    // finder, because 0 is not less than 0. Range 5 leaves out the unit at exactly 5, and 5.01
    // takes it in at the front, since results follow the list and not the distance.
    const struct {
        float range;
        std::vector<IComponentManager*> found;
    } cases[] = {
        {0, {}},
        {5, {&finder, &inside}},
        {5.01f, {&atRange, &finder, &inside}},
    };
    for (const auto& [range, expected] : cases) {
        std::vector<IComponentManager*> found;
        for (const auto& unit : team.FindCharacterUnitsInRanged(finder, range)) found.push_back(unit.Get());
        EXPECT_EQ(found, expected) << "range " << range;
    }
}

/// A hit target that is no unit.
class Target final : public Component, public XLQ::Combat::IImpactableObject {
public:
    // Having no components is a valid answer for a target, so code that hits one cannot count on a
    // unit behind it.
    IComponentManager* Components() override { return nullptr; }
    void GetDamaged(const XLQ::Combat::Damage&) override {}
    void GetDamagedByTrap(const XLQ::Combat::TrapDamage&) override {}
    void AddRunOutOfHealthListener(Handler<>) override {}
    void RemoveRunOutOfHealthListener(const Handler<>&) override {}
    void DefineItsCollider() override {}
};

using ColliderRegistry = StageTest;

// Entries tie a collider to the target that answers for it. The test covers both ways an entry can
// end, by the collider's destruction and by the target's, and shows that switching the collider
// off and on is not one of them.
TEST_F(ColliderRegistry, TheFirstLivingOwnerWinsAndADestroyedColliderNeverAnswersForANewOne) {
    // Makes a collider and a target on separate objects, so that either one can be destroyed while
    // the other lives on.
    const auto make = [this] {
        return std::pair(Spawn("BoxCollider: {size: 1}")->GetComponent<BoxCollider>(),
                         SceneObject::Create("Target")->AddComponent<Target>());
    };
    auto [collider, first] = make();
    auto [other, second] = make();
    EXPECT_FALSE(DefinedImpactableObject::GetImpactableObject(*collider)) << "never registered";

    DefinedImpactableObject::DefineImpactableCollider(*collider, *first);
    // The second claim on the same collider is ignored while the first owner lives, so a lookup
    // still gives the first.
    DefinedImpactableObject::DefineImpactableCollider(*collider, *second);
    EXPECT_EQ(DefinedImpactableObject::GetImpactableObject(*collider).Get(), first.Get());
    EXPECT_FALSE(DefinedImpactableObject::IsContainObject(*other));

    collider->Owner().SetActive(false);
    collider->Owner().SetActive(true);
    EXPECT_TRUE(DefinedImpactableObject::IsContainObject(*collider)) << "a pooled copy keeps its entry";

    // Many colliders come and go; none of the new ones may take an old one's owner.
    for (int round = 0; round < 100; ++round) {
        // The allocator may place the fresh collider at the address just freed. A registry that
        // trusted the address alone would then return the old target, and a hundred rounds make
        // such reuse likely.
        collider->Owner().DestroyNow();
        auto [fresh, target] = make();
        EXPECT_FALSE(DefinedImpactableObject::GetImpactableObject(*fresh)) << "round " << round;
        DefinedImpactableObject::DefineImpactableCollider(*fresh, *target);
        collider = fresh;
    }

    DefinedImpactableObject::DefineImpactableCollider(*other, *second);
    // Here the collider stays alive and its target goes. The lookup must come back empty rather
    // than hand out a dead target.
    second->Owner().DestroyNow();
    EXPECT_FALSE(DefinedImpactableObject::GetImpactableObject(*other)) << "a target's end ends its entries";
}

using UnitRegistry = StageTest;

// Each unit records in told whom it hears about. The distances from the added hero are 6 to the
// wolf and 4 to the ronin, and the checks on nearest and ranged units rest on those numbers.
TEST_F(UnitRegistry, EachNewUnitIsAnnouncedToThoseBeforeItAndDeathsAreCountedForOpponents) {
    StartStage();
    auto& controller = Controller();
    std::vector<IComponentManager*> dead;
    GameplayController::onUnitDead.Add(this, [&](GameplayController::Unit unit) { dead.push_back(unit.Get()); });

    // Far from the stage's own hero, which is listed first.
    auto& hero = AddUnit({100, 0}, true, CharacterType::Hero);
    auto& wolf = AddUnit({106, 0});
    auto& ronin = AddUnit({96, 0});
    // Order matters: the hero hears of the wolf and the ronin, the wolf hears of the ronin, and
    // the ronin, assigned last, hears of nobody.
    for (auto* unit : {&hero, &wolf, &ronin}) controller.AssignUnit(*unit);
    EXPECT_TRUE(hero.told.size() == 2 && wolf.told.size() == 1 && ronin.told.empty());
    // The stage's own hero and the added one make two allies.
    EXPECT_EQ(controller.AllyTeamManager().UnitCount(), 2);
    EXPECT_EQ(controller.OpponentTeamManager().UnitCount(), 2);
    // The flag selects the side to search, relative to the unit that asks: true looks among its
    // opponents, false among its own side. That is why the wolf, asking with false, finds itself
    // at distance 0.
    EXPECT_EQ(controller.FindNearestCharacterUnit(hero, true).Get(), &ronin);
    EXPECT_EQ(controller.FindNearestCharacterUnit(wolf, false).Get(), &wolf);
    EXPECT_EQ(controller.FindCharacterUnitsInRanged(ronin, 5, true).size(), 1u);

    controller.ReportUnitDie(ronin);
    EXPECT_EQ(hero.told.back().Get(), &ronin);
    EXPECT_EQ(ronin.told.size(), 0u) << "the dead are told nothing";
    // With the ronin off the list, the wolf at distance 6 is the nearest opponent left.
    EXPECT_EQ(controller.FindNearestCharacterUnit(hero, true).Get(), &wolf);
    EXPECT_EQ(GameplayManager::Instance()->Model().Kills(), 1);

    controller.ReportUnitDie(hero);
    EXPECT_EQ(GameplayManager::Instance()->Model().Kills(), 1) << "the player's side counts no kills";
    // The ronin has already left its team, yet the report raises the event and adds a kill again.
    // The controller does not filter repeated reports, so a caller should report each death once.
    controller.ReportUnitDie(ronin);
    EXPECT_EQ(GameplayManager::Instance()->Model().Kills(), 2) << "an unknown death still counts";
    EXPECT_EQ(dead, (std::vector<IComponentManager*>{&ronin, &hero, &ronin}));
}

TEST_F(UnitRegistry, OnlyInTheArenaDoesAHeroDeathEndTheStage) {
    // The outcome is seen from the player's side: a fallen opponent gives true, a fallen ally
    // false. An empty list means that the game-over event must not be raised at all.
    const struct {
        GameMode mode;
        bool ally;
        std::vector<bool> outcomes;
    } cases[] = {
        {GameMode::PVP, false, {true}},
        {GameMode::PVP, true, {false}},
        {GameMode::Story, true, {}},
    };
    for (const auto& [mode, ally, outcomes] : cases) {
        WriteContent("scenes/Campaign/Chapter1/Level1", "{}");
        WriteContent("scenes/Tower", BARE_TOWER_SCENE);
        Config().SetChapterId(1), Config().SetMissionId(1);
        StartStage(mode);
        std::vector<bool> ended;
        // The listener is added after StartStage, because changing the stage empties the events.
        GameplayController::onGameOver.Add(this, [&](bool success, int) { ended.push_back(success); });
        auto& hero = AddUnit({50, 0}, ally, CharacterType::Hero);
        Controller().AssignUnit(hero);
        Controller().ReportUnitDie(hero);
        EXPECT_EQ(ended, outcomes) << NameOf(mode) << (ally ? " ally" : " opponent");
    }
}

TEST_F(UnitRegistry, OnlyAHeroCloserThanTwentyUnitsWakesEnemies) {
    EXPECT_FALSE(GameplayController::IsNearByPlayer({0, 0})) << "no hero yet";
    StartStage();
    ASSERT_TRUE(GameplayController::hero);
    GameplayController::hero->Transform().SetPosition({1, 1});
    // The hero stands at (1, 1). The point (13, 17) is 12 and 16 away, exactly 20 by Pythagoras,
    // and so is out, while (12, 16) is about 18.6 away and in. The diagonal cases would catch a
    // check made on each axis separately.
    const struct {
        Vec2 position;
        bool near;
    } cases[] = {{{1, 1}, true},    {{20.9f, 1}, true}, {{21, 1}, false},
                 {{1, -19}, false}, {{13, 17}, false},  {{12, 16}, true}};
    for (const auto& [position, near] : cases)
        EXPECT_EQ(GameplayController::IsNearByPlayer(position), near) << position.x << ", " << position.y;
}

TEST_F(UnitRegistry, EndingTheStageEmptiesItsEvents) {
    StartStage();
    // The event is static and would otherwise keep this handler after its stage has gone. The
    // handler fails the test if the later Raise reaches it.
    GameplayController::onPlayerRevival.Add(this, [](int) { ADD_FAILURE() << "a handler of the last stage ran"; });
    EXPECT_TRUE(GameplayController::hero);
    WriteContent("scenes/Elsewhere", "{}");
    Scenes::Load("Elsewhere");
    Step(2);
    GameplayController::onPlayerRevival.Raise(0);
    EXPECT_FALSE(GameplayController::hero);
    EXPECT_FALSE(GameplayManager::Instance());
}

/// Notes its ticks in a shared trace and may leave the list during its own.
class Ticker final : public Component, public IUpdatable {
public:
    std::string* trace = nullptr;
    bool leaveOnTick = false;
    Ref<Ticker> joinOnTick;

    // The name is written before the list is changed, so a ticker that leaves still shows up in
    // the trace for that pass.
    void OnUpdate(float) override {
        *trace += Owner().Name();
        if (leaveOnTick) AssignUpdatableObject(false);
        if (joinOnTick) joinOnTick->AssignUpdatableObject(true);
    }
    void AssignUpdatableObject(bool isAssign) override {
        GameplayManager::Instance()->GameController().AssignUpdateObject(*this, isAssign);
    }
};

using FrameLoop = StageTest;

// The controller walks its list by position while tickers may join or leave it. The exact strings
// fix what that means for the neighbours, and code that relies on the tick order has to allow for
// it.
TEST_F(FrameLoop, TicksInJoiningOrderAndOneThatLeavesMidPassDelaysItsNeighbour) {
    StartStage();
    std::string trace;
    const auto ticker = [&](const char* name) -> Ticker& {
        auto& made = *SceneObject::Create(name)->AddComponent<Ticker>();
        made.trace = &trace;
        return made;
    };
    auto& a = ticker("a");
    auto& b = ticker("b");
    auto& c = ticker("c");
    auto& late = ticker("d");
    // The repeated b is not listed twice, or the trace would hold a second b.
    for (auto* each : {&a, &b, &c, &b}) each->AssignUpdatableObject(true);
    // Since c asks for d on each of its ticks, later passes also show that joining again has no
    // effect.
    c.joinOnTick = &late;
    Step();
    EXPECT_EQ(trace, "abcd") << "one that joins during the pass is ticked in it";

    trace.clear();
    // The list is a, b, c, d. When b leaves at position 1, c slides into that position, and the
    // pass goes on at position 2 with d. The next pass runs over a, c, d and misses nobody.
    b.leaveOnTick = true;
    Step();
    EXPECT_EQ(trace, "abd") << "c moved into b's place and waits a frame";
    trace.clear();
    Step();
    EXPECT_EQ(trace, "acd");

    trace.clear();
    c.Owner().DestroyNow();
    Step();
    EXPECT_EQ(trace, "ad") << "a destroyed object drops out";
}

using StageStart = StageTest;

// The stages of loading are sampled in turn: level present with the camera off, play started, then
// the HUD. Three frames plus 0.4 s come to about 0.45 s, and another 0.12 s takes the total past
// the half second.
TEST_F(StageStart, PlayStartsHalfASecondAfterTheLevelHasLoadedAndTheHudOnceTheCoverHasGone) {
    WriteContent("scenes/TestScene", "Marker: {}");
    Config().SetGameMode(GameMode::TestScene);
    Config().SetPlayerHeroAttributeSet(XLQ::Data::DataManager::Instance().GetPlayerHeroAttributeSet(0));
    Scenes::Load("Gameplay");
    Step(3);
    EXPECT_TRUE(Scenes::Find("Marker")) << "the level comes on top of the stage";
    EXPECT_FALSE(Camera::Main()) << "the camera is off while the level settles";
    RunFor(0.4f);
    EXPECT_FALSE(GameplayController::hero);
    RunFor(0.12f);
    EXPECT_TRUE(GameplayController::hero) << "play has started";
    EXPECT_TRUE(Camera::Main());
    EXPECT_FALSE(Scenes::Find("Stage/Hud")) << "the loading cover is still fading";
    RunFor(0.2f);
    EXPECT_TRUE(Scenes::Find("Stage/Hud"));
}

// At a scale of 0.3, a countdown in scaled time would last 1.5 / 0.3 = 5 s. The checks at 1.4 s
// and about 1.55 s therefore show that it runs on unscaled time.
TEST_F(StageStart, SlowMotionLastsItsTimeInRealSeconds) {
    StartStage();
    Controller().DoSlowMotionEffect(1.5f);
    RunFor(1.4f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.3f);
    RunFor(0.15f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1);
}

TEST_F(StageStart, TheHeroEntersAtTheStartOnThePlayersSideWithTheCameraOnIt) {
    WriteContent("scenes/TestScene",
                 "Floor: {layer: HardBlock, position: [-10, -1], TerrainCollider: {rows: [\"#\"]}}");
    StartStage();
    const auto& hero = GameplayController::hero;
    ASSERT_TRUE(hero);
    // Only x is compared, so the hero's height does not matter here, with the floor block well off
    // to the left.
    EXPECT_NEAR(hero->Transform().Position().x, 0, 0.01f);
    EXPECT_EQ(Controller().AllyTeamManager().Units(), std::vector<GameplayController::Unit>{hero});
    const auto& targets = Scenes::FindComponent<CameraFollow>()->Targets();
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_EQ(targets[0]->transform.Get(), &hero->Transform());
    EXPECT_EQ(targets[0]->offset, GameplayController::OFFSET_FOLLOW);
}

TEST_F(StageStart, InTheArenaTheHeroesStartTenUnitsApart) {
    WriteContent("scenes/Tower", BARE_TOWER_SCENE);
    StartStage(GameMode::PVP);
    ASSERT_TRUE(GameplayController::hero);
    // The player's hero stands at -5 and the opponent at 5, which gives the ten units between
    // them.
    EXPECT_NEAR(GameplayController::hero->Transform().Position().x, -5, 0.01f);
    const auto& opponents = Controller().OpponentTeamManager().Units();
    ASSERT_EQ(opponents.size(), 1u);
    EXPECT_NEAR(opponents[0]->Transform().Position().x, 5, 0.01f);
    EXPECT_TRUE(opponents[0]->AiOn());
}

TEST_F(StageStart, TheAiButtonShowsInThePlaygroundAndTheTowerOnly) {
    WriteContent("scenes/Tower", BARE_TOWER_SCENE);
    WriteContent("scenes/Campaign/Chapter1/Level1", "{}");
    const struct {
        GameMode mode;
        bool shown;
    } cases[] = {
        {GameMode::TestScene, true}, {GameMode::Tower, true}, {GameMode::Story, false}, {GameMode::TryWeapon, false}};
    // Each mode starts a fresh stage, so a button left from the round before cannot satisfy the
    // check.
    for (const auto& [mode, shown] : cases) {
        StartStage(mode);
        EXPECT_EQ(bool(Scenes::Find("Stage/Hud/SwitchAiMode")), shown) << NameOf(mode);
        EXPECT_TRUE(Scenes::Find("Stage/Hud/SwitchWeapon")) << "Veyko has two kinds of weapon";
    }
}

TEST_F(StageStart, TheWeaponButtonFadesAndExplainsItselfUntilASecondWeaponIsWorn) {
    for (const int weapons : {1, 2}) {
        auto loadout = XLQ::Data::DataManager::Instance().GetPlayerHeroAttributeSet(0);
        // Cutting the list to one weapon first makes both rounds start alike, whatever the default
        // set holds.
        loadout.listEquipedWeapon.resize(1);
        if (weapons == 2) loadout.listEquipedWeapon.push_back({WeaponType::Spear, 1, 1, 1});
        Config().SetGameMode(GameMode::TestScene);
        Config().SetPlayerHeroAttributeSet(loadout);
        Scenes::Load("Gameplay");
        RunFor(0.9f);
        const auto button = Scenes::Find("Stage/Hud/SwitchWeapon");
        ASSERT_TRUE(button) << weapons;
        EXPECT_EQ(button->GetComponent<UiGroup>()->Alpha(), weapons == 2 ? 1.0f : 0.5f) << weapons;
        // The faded button still takes clicks. With one weapon a click brings up the note, and
        // with two it does not.
        button->GetComponent<Button>()->onClick.Raise();
        EXPECT_EQ(bool(Scenes::Find("Stage/Hud/WeaponNote")), weapons == 1) << weapons;
    }
    // Kata with her claws alone: the faded button shows the twin swords that she waits for.
    auto kata = XLQ::Data::DataManager::Instance().GetPlayerHeroAttributeSet(1);
    kata.listEquipedWeapon = {{WeaponType::Claw, 0, 1, 1}};
    Config().SetPlayerHeroAttributeSet(kata);
    Scenes::Load("Gameplay");
    RunFor(0.9f);
    const auto icon = Scenes::Find("Stage/Hud/SwitchWeapon/Icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponent<UiImage>()->GetSprite(),
              ConfigAssetRegistry::WeaponCollection()->GetWeaponTypeIcon(WeaponType::TSwords));
}

TEST_F(StageStart, TheStoryClockCountsFromTwoSecondsAfterTheStart) {
    WriteContent("scenes/Campaign/Chapter1/Level1", "{}");
    StartStage(GameMode::Story);
    auto& model = GameplayManager::Instance()->Model();
    // The first count falls between 1.7 s and 1.9 s after StartStage returns. One more each second
    // gives 4 by 4.9 s.
    RunFor(1.7f);
    EXPECT_EQ(model.TimePassInsec(), 0);
    RunFor(0.2f);
    EXPECT_EQ(model.TimePassInsec(), 1);
    RunFor(3);
    EXPECT_EQ(model.TimePassInsec(), 4);
}

TEST_F(StageStart, EnemyLevelsFollowTheModeAndTheStagesPlaceInTheCampaign) {
    // A story stage's foes come at stage + 6·c·(c - 1) in chapter c, less 0 to c - 1 at random, and c higher at the
    // mini-boss's stage and 2·c at the boss's; every level of that range turns up.
    const struct {
        // Chapter 3, stage 12 works out as 12 + 6·3·2 + 2·3 = 54, less 0 to 2 at random, hence 52
        // to 54. The tower takes its floor number as the level. The playground and the arena stay
        // at 1, even with a high chapter, stage and floor set.
        GameMode mode;
        int chapter, stage, floor, lowest, highest;
    } cases[] = {
        {GameMode::Story, 1, 1, 1, 1, 1},    {GameMode::Story, 1, 6, 1, 7, 7},    {GameMode::Story, 1, 12, 1, 14, 14},
        {GameMode::Story, 2, 1, 1, 12, 13},  {GameMode::Story, 2, 6, 1, 19, 20},  {GameMode::Story, 3, 12, 1, 52, 54},
        {GameMode::Story, 4, 12, 1, 89, 92}, {GameMode::Tower, 1, 1, 37, 37, 37}, {GameMode::TestScene, 3, 12, 9, 1, 1},
        {GameMode::PVP, 3, 12, 9, 1, 1},
    };
    for (const auto& [mode, chapter, stage, floor, lowest, highest] : cases) {
        WriteContent(fmt::format("scenes/Campaign/Chapter{}/Level{}", chapter, stage), "{}");
        Config().SetChapterId(chapter), Config().SetMissionId(stage), Config().SetTowerLevel(floor);
        if (mode == GameMode::Tower || mode == GameMode::PVP) WriteContent("scenes/Tower", BARE_TOWER_SCENE);
        StartStage(mode);
        std::set<int> seen;
        // With four equally likely levels, the chance that 200 draws miss one is negligible, so
        // the count of distinct levels below can be exact.
        for (int draw = 0; draw < 200; ++draw) {
            const int level = GameplayManager::Instance()->GetEnemySpawnLevel();
            EXPECT_TRUE(level >= lowest && level <= highest)
                << NameOf(mode) << " " << chapter << "-" << stage << ": " << level;
            seen.insert(level);
        }
        EXPECT_EQ(int(seen.size()), highest - lowest + 1) << NameOf(mode) << " " << chapter << "-" << stage;
    }
}

}  // namespace
