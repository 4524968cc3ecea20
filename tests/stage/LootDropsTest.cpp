/*
 * Drives loot through a running stage, from the request for a drop to the hero's pickup and the
 * grant after a win. Requests enter through the static GenerateLootItems; the controller either
 * counts them off as skips or spawns LootItem objects, which the tests find again by searching the
 * scene. A drop the hero touches adds its stack to the gameplay model's loot list, while souls and
 * tokens raise counters of their own. The skip counter is shared by successive requests, so a test
 * that needs a particular request handled must make it the stage's first or call Drain before it.
 * Content has to be written before the stage that reads it starts.
 */
#include "StageFixture.h"
#include "combat/IImpactableObject.h"
#include "combat/text/CombatTextLog.h"
#include "combat/unit/CharacterComponenManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteView.h"
#include "engine/scene/Transform.h"
#include "hero/HeroComponentManager.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayModel.h"
#include "stage/loot/LootComponent.h"
#include "stage/loot/LootController.h"
#include "stage/loot/LootItem.h"
#include "stage/loot/MissionPointItem.h"
#include "stage/pieces/CheckPoint.h"
#include "support/TowerScene.h"

using namespace Engine;
using namespace XLQ::Gameplay;
using XLQ::Data::AssetStruct;

namespace {

/// The real stage in story chapter 1, stage 1, on a flat floor whose top is at y = 0, with loot tables of the test's
/// own: stage 1 always drops 12 gold, stage 2 never lands on a row and falls through to rare gear.
class LootDrops : public StageTest {
protected:
    // Writes the content in the constructor, so it is in place before a test body starts a stage.
    // A test may still overwrite an entry, provided it does so before StartStory or StartStage.
    LootDrops() {
        WriteContent("scenes/Campaign/Chapter1/Level1", R"(
Floor:
  layer: HardBlock
  position: [-30, -1]
  TerrainCollider: {rows: ["############################################################"]}
)");
        WriteContent("scenes/Campaign/Chapter1/Level2", "{}");
        WriteContent("scenes/Tower", BARE_TOWER_SCENE);
        // The raiseValue of 50 is there to be noticed: scaled for chapter 1, stage 1, the row
        // would give 1 * 12 + 1 * 50 = 62, whereas the tests expect drops of 12, the plain base
        // value.
        WriteContent("config/GameLootConfig", R"(
storyLootData:
  - {lootItems: [{assetStruct: [Asset, 1, 0], dropRate: 100, baseValue: 12, raiseValue: 50}]}
  - {lootItems: []}
gearLootConfig: {gearLootConfig: [{gearTier: Rare, dropRate: 100}]}
)");
    }

    // Chapter, mission and the earlier win are all recorded before StartStage, which builds the
    // stage from them. The hero is moved afterwards, because he exists only once the stage has
    // started, and the short run lets physics take in his new place.
    void StartStory(int stage = 1) {
        Config().SetChapterId(1);
        Config().SetMissionId(stage);
        // Won before, so that the tutorial does not walk the hero in.
        XLQ::Data::DataManager::Instance().StoryDataManager().RecordStagePoint(1, stage, 1);
        StartStage(GameMode::Story);
        // The hero stands well away from where loot falls, until a test walks him over.
        if (GameplayController::hero) GameplayController::hero->Transform().SetPosition({-20, 0});
        RunFor(0.1f);
    }

    static LootController& Loot() { return *GameplayManager::Instance()->Owner().GetComponent<LootController>(); }
    static GameplayModel& Model() { return GameplayManager::Instance()->Model(); }
    static std::vector<Ref<LootItem>> Drops() { return Scenes::FindComponents<LootItem>(); }

    /// Asks for a drop until one is handled, since a handled request makes the next few be skipped.
    void TableDrop(Vec2 at) {
        // Once Drain has brought the counter to zero, the next request is sure to be handled. It
        // then draws a new skip count, so a second request made directly afterwards may be
        // swallowed.
        Drain();
        LootController::GenerateLootItems(false, at, {});
    }
    /// Uses up the requests that would be skipped.
    static void Drain() {
        while (Loot().DelayDropUnit() > 0) LootController::GenerateLootItems(false, {100, 100}, {});
    }

    /// The rows of a loot component as content writes them: `{assetStruct: [Item, 9, 2], generateNumber: 3}, ...`.
    std::vector<LootItemData> OwnList(std::string_view rows) {
        // Goes through a spawned component so that the rows are parsed just as authored content
        // is. The rows come back by value, so the caller's list does not depend on the helper
        // object, which stays in the scene.
        return Spawn("LootComponent: {isManualLoot: true, lootItems: [" + std::string(rows) + "]}")
            ->GetComponent<LootComponent>()
            ->LootItems();
    }

    /// Something on the hero's side that takes hits and stands still at `at`, a unit behind it.
    FakeUnit& AllyBody(Vec2 at) {
        // The box is 1.8 high and raised by 0.9, so it reaches from the object's origin, its feet,
        // up to 1.8. Without gravity it stays put even where there is no floor. The returned
        // reference lasts only as long as the spawned object.
        const auto object = Spawn(
            "layer: AllyBody\nBody: {gravityScale: 0}\nBoxCollider: {size: [0.8, 1.8], "
            "offset: [0, 0.9], trigger: true}");
        object->GetTransform().SetPosition(at);
        auto& box = *object->AddComponent<FakeHurtBox>();
        box.unit = object->AddComponent<FakeUnit>();
        box.DefineItsCollider();
        return *box.unit;
    }
};

// Follows the counter through 60 requests. If a handled request draws 2, the next two find 2 and
// 1, drop nothing and leave 1 and 0; the one after finds 0 and drops again. The hero stands far
// off, so the number of drops in the scene can only grow.
TEST_F(LootDrops, ADeathOrBreakageIsHandledThenTheNextZeroToTwoRequestsAreSkipped) {
    StartStory();
    ASSERT_TRUE(Loot().StageLootData());
    int handled = 0, skipped = 0, previous = Drops().size();
    bool first = true;
    for (int request = 0; request < 60; ++request) {
        // Read before the request, which changes the counter either by lowering it or by drawing a
        // new value.
        const int skipsLeft = Loot().DelayDropUnit();
        LootController::GenerateLootItems(false, {0, 2}, {});
        const int now = Drops().size();
        if (skipsLeft > 0) {
            EXPECT_EQ(now, previous) << "request " << request << " is skipped";
            EXPECT_EQ(Loot().DelayDropUnit(), skipsLeft - 1);
            ++skipped;
        } else {
            EXPECT_EQ(now, previous + 1) << "request " << request << " drops";
            EXPECT_GE(Loot().DelayDropUnit(), 0);
            EXPECT_LE(Loot().DelayDropUnit(), 2);
            ++handled;
        }
        // The branches above would accept a stage that began with skips left; this check pins the
        // starting counter to zero.
        if (first) {
            EXPECT_EQ(now, previous + 1) << "the stage's first request always drops";
        }
        first = false;
        previous = now;
        Step();
    }
    // At most two skips follow a handled request, so 60 requests contain at least 20 handled ones
    // whatever is drawn.
    EXPECT_GT(handled, 15);
    EXPECT_GT(skipped, 10) << "skips are drawn, not always zero";
}

// Starts a new stage for each case and looks at the newest drop. For gear the exact id is random,
// so only its tier is compared: an id such as 2101 divided by 1000 gives 2, the tier expected for
// Rare.
TEST_F(LootDrops, ATableDropCarriesTheRowsBaseValueAndAnEmptyRollFallsThroughToGear) {
    const struct {
        GameMode mode;
        int stage;
        AssetType type;
        int tierOrId, amount;
    } cases[] = {
        {GameMode::Story, 1, AssetType::Asset, ResourceConfig::GOLD_ID, 12},
        {GameMode::Story, 2, AssetType::Gear, 2, 1},
        // Floor 25: the mini-boss group, whose gold is 30; never the placeholder of -1.
        {GameMode::Tower, 0, AssetType::Asset, ResourceConfig::GOLD_ID, 30},
    };
    for (const auto& [mode, stage, type, tierOrId, amount] : cases) {
        // The floor must be set before StartStage, as the tower's table depends on it.
        Config().SetTowerLevel(25);
        if (mode == GameMode::Story) {
            StartStory(stage);
        } else {
            StartStage(mode);
        }
        // The story cases finish on their first pass. The tower table mixes gold with other rows,
        // so the loop repeats until gold comes up; at gold's weight of 40 in 100, forty misses in
        // a row have a chance of about one in a billion.
        for (int i = 0; i < 40; ++i) {
            TableDrop({0, 2});
            const auto asset = *Drops().back()->GetLootItem();
            if (mode == GameMode::Tower && asset.AssetId() != ResourceConfig::GOLD_ID) continue;
            EXPECT_EQ(asset.AssetType(), type) << NameOf(mode) << " " << stage;
            EXPECT_EQ(type == AssetType::Gear ? asset.AssetId() / 1000 : asset.AssetId(), tierOrId);
            EXPECT_EQ(asset.Value(), amount) << NameOf(mode) << " " << stage;
            break;
        }
    }
}

// Separates two reasons for an empty stage: a controller that listens but has no table, and one
// that does not react to requests at all. Both kinds of request are made in each mode, and the
// stack of 5 marks drops that came from the unit's own list.
TEST_F(LootDrops, ModesWithoutATableDropNothingAndThePlaygroundIgnoresLootEntirely) {
    for (const GameMode mode : {GameMode::PVP, GameMode::LevelDesign, GameMode::TestScene, GameMode::TryWeapon}) {
        WriteContent("scenes/LevelDesign", "{}");
        StartStage(mode);
        EXPECT_FALSE(Loot().StageLootData()) << NameOf(mode);
        const auto own = OwnList("{assetStruct: [Asset, 1, 5], generateNumber: 2}");
        // Repeated because a handled request can cause the following ones to be skipped, so a
        // single own-list request might prove nothing.
        for (int i = 0; i < 6; ++i) {
            LootController::GenerateLootItems(false, {0, 2}, {});
            LootController::GenerateLootItems(true, {0, 2}, own);
        }
        Step();
        const bool listens = mode == GameMode::PVP || mode == GameMode::LevelDesign;
        // Where the controller listens, a unit's own list still drops; a table drop never does.
        for (const auto& drop : Drops())
            EXPECT_EQ(*drop->GetLootItem(), AssetStruct(AssetType::Asset, 1, 5)) << NameOf(mode);
        // The loop above passes trivially when there are no drops, so this check decides whether
        // the mode should have produced some.
        EXPECT_EQ(!Drops().empty(), listens) << NameOf(mode);
    }
}

// The request is the first of the stage, so it is handled without draining. The first row asks for
// three objects, each carrying the full stack of 2 rather than a share of it; the second has no
// generateNumber and so yields none.
TEST_F(LootDrops, AUnitsOwnListSpawnsEachRowSideBySideWithItsAuthoredStack) {
    StartStory();
    LootController::GenerateLootItems(
        true, {10, 2},
        OwnList("{assetStruct: [Item, 9, 2], generateNumber: 3}, {assetStruct: [Asset, 1, 40], dropRate: 100}"));
    const auto drops = Drops();
    ASSERT_EQ(drops.size(), 3u) << "a row of none spawns nothing, whatever its rate";
    // The row starts 0.75 to the left of the requested x of 10 and continues in steps of 0.5. No
    // time passes before the check, so these are the spawn positions, untouched by the hop.
    const float xs[] = {9.25f, 9.75f, 10.25f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(drops[i]->GetTransform().Position().x, xs[i], 1e-5f);
        EXPECT_EQ(*drops[i]->GetLootItem(), AssetStruct(AssetType::Item, 9, 2));
    }
}

// Calls the shrine's completion handler directly, with no video involved. The drop is the stage's
// first request and is inspected before a step runs, so it still lies exactly at the shrine's
// position.
TEST_F(LootDrops, AShrinesHealingVideoEarnsATableDropBesideIt) {
    StartStory();
    const auto shrine = Template::Load("Stage/Pieces/CheckPoint").InstantiateAt({8, 0});
    shrine->GetComponent<CheckPoint>()->OnFinishVideoAds();
    ASSERT_EQ(Drops().size(), 1u);
    EXPECT_EQ(Drops()[0]->GetTransform().Position(), Vec2(8, 0));
    EXPECT_EQ(*Drops()[0]->GetLootItem(), AssetStruct(AssetType::Asset, 1, 12));
}

// The unit is asked for loot directly instead of being killed. What arrives is the stage table's
// 12 gold, which shows that the request travelled from the unit through the controller to the
// table.
TEST_F(LootDrops, AUnitHandsItsLootComponentToTheStage) {
    StartStory();
    auto& ronin =
        *Spawn("extends: Enemies/Ronin\nposition: [5, 0]")->GetComponent<XLQ::Combat::CharacterComponenManager>();
    ronin.GenerateLootItem({5, 1});
    ASSERT_EQ(Drops().size(), 1u);
    EXPECT_EQ(*Drops()[0]->GetLootItem(), AssetStruct(AssetType::Asset, 1, 12));
}

// One drop is followed from spawn to pickup, with other drops and bodies brought in along the way.
// The hero must stay clear of it until the last part, since his touch would end the earlier
// checks.
TEST_F(LootDrops, ADropHopsOutAndSettlesAboveTheGroundWhereOnlyTheHeroCanTakeItAfterAMoment) {
    StartStory();
    TableDrop({3, 1.5f});
    auto drop = Drops().back();
    RunFor(0.1f);
    EXPECT_GT(drop->GetTransform().Position().y, 1.5f) << "it hops up first";
    RunFor(1.4f);
    // Kept for later: the foe and finally the hero are placed by this point, because the hop may
    // carry the drop up to 1.5 sideways.
    const Vec2 rest = drop->GetTransform().Position();
    EXPECT_NEAR(rest.y, 0.45f, 0.05f) << "and floats above the floor";
    EXPECT_NEAR(rest.x, 3, 1.5f);
    TableDrop({50, 1.5f});
    const auto overTheEdge = Drops().back();
    RunFor(3);
    EXPECT_FALSE(overTheEdge->Owner().IsActive()) << "one that falls past the floor's end is given up";

    const auto foe = Spawn("layer: EnemyBody\nBody: {gravityScale: 0}\nBoxCollider: {size: [1, 2], trigger: true}");
    foe->GetTransform().SetPosition(rest);
    RunFor(0.3f);
    EXPECT_TRUE(drop->Owner().IsActive()) << "a foe's body passes through it";
    EXPECT_TRUE(Model().LootItems().empty());

    // A fresh drop at the hero's feet waits 0.2 s before he can take it.
    auto& hero = *GameplayController::hero;
    // Ten units from the edge of the earlier scene's action: the hero waits here, away from the
    // first drop, so that only the new one can reach him.
    hero.Transform().SetPosition({-10, 0});
    RunFor(0.5f);
    // The table drops above may have left skips pending, which would swallow the next request.
    Drain();
    const auto own = OwnList("{assetStruct: [Asset, 1, 7], generateNumber: 1}");
    LootController::GenerateLootItems(true, {-10, 0.6f}, own);
    const auto atFeet = Drops().back();
    ASSERT_EQ(atFeet->GetLootItem()->Value(), 7);
    // After 0.1 s the drop is still inside its 0.2 s wait; the next run brings it to 0.4 s, well
    // past it.
    RunFor(0.1f);
    EXPECT_TRUE(atFeet->Owner().IsActive()) << "too soon";
    RunFor(0.3f);
    EXPECT_FALSE(atFeet->Owner().IsActive());
    // Comparing the whole list also shows that neither the drop lost over the edge nor the one
    // still lying on the floor was counted.
    EXPECT_EQ(Model().LootItems(), (std::vector{AssetStruct(AssetType::Asset, 1, 7)}));

    // The drop floats about 0.45 above the floor, so subtracting that puts the hero's feet at
    // floor level with his body around it.
    hero.Transform().SetPosition(rest - Vec2(0, 0.45f));
    RunFor(0.3f);
    EXPECT_FALSE(drop->Owner().IsActive()) << "the hero's body takes it";
    const auto texts = Scenes::FindComponents<XLQ::Combat::CombatTextLog>();
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back()->Text(), "+12");
}

TEST_F(LootDrops, PickupsAddUpByKindAndIdAndAWinGrantsEachPieceOfGear) {
    StartStory();
    auto& hero = *GameplayController::hero;
    // Builds the drop straight from its template, so neither tables nor skips play a part. The 0.3
    // s run outlasts the wait before a drop can be taken; the hero then steps onto it and leaves
    // for x = -25, so that the next drop can again wait alone. The result is true if the drop went
    // inactive, which means it was taken.
    const auto pickUp = [&](AssetStruct asset) {
        const auto object = Template::Load("Stage/Loot/Drop").Instantiate();
        object->GetComponent<LootItem>()->Init(asset, {-20, 0.5f}, 1);
        RunFor(0.3f);
        hero.Transform().SetPosition({-20, 0});
        RunFor(0.1f);
        hero.Transform().SetPosition({-25, 0});
        RunFor(0.1f);
        return !object->IsActive();
    };
    EXPECT_TRUE(pickUp({AssetType::Asset, 1, 10}));
    EXPECT_TRUE(pickUp({AssetType::Asset, 1, 15}));
    EXPECT_TRUE(pickUp({AssetType::Item, 9, 0}));
    EXPECT_TRUE(pickUp({AssetType::Gear, 2101, 1}));
    EXPECT_TRUE(pickUp({AssetType::Gear, 2101, 1}));
    EXPECT_EQ(Model().LootItems(),
              (std::vector{AssetStruct(AssetType::Asset, 1, 25), AssetStruct(AssetType::Gear, 2101, 2)}))
        << "an item of none starts no stack; each gear drop is one piece in the stage's count";

    // A win hands the stage's loot to the player: both pieces of gear, and the gold.
    auto& resources = XLQ::Data::DataManager::Instance().PlayerResourceManager();
    // The player may own gold and gear already, so the win is measured as a difference from these
    // counts: 10 + 15 = 25 gold and two pieces of gear.
    const int gold = resources.GetAsset(AssetType::Asset, ResourceConfig::GOLD_ID);
    const int gear = resources.GetCurrentGearItemCount();
    GameplayController::onGameOver.Raise(true, 1);
    EXPECT_EQ(resources.GetAsset(AssetType::Asset, ResourceConfig::GOLD_ID), gold + 25);
    EXPECT_EQ(resources.GetCurrentGearItemCount(), gear + 2);
    RunFor(4);
}

// Calls Init twice on the same object, as happens when a drop is reused, and checks that nothing
// of the first look survives the second call.
TEST_F(LootDrops, AReusedDropTakesTheLookOfItsNewStack) {
    StartStory();
    const auto object = Template::Load("Stage/Loot/Drop").Instantiate();
    auto& item = *object->GetComponent<LootItem>();
    auto& glow = *object->Find("Icon/Glow")->GetComponent<SpriteView>();
    auto& icon = *object->Find("Icon")->GetComponent<SpriteView>();
    // Taken before the first Init, so it is the template's own colour, the one gold has to bring
    // back.
    const Color warm = glow.GetColor();
    item.Init({AssetType::Gear, 4101, 1}, {0, 3}, 1);
    RunFor(2);
    EXPECT_NE(glow.GetColor(), warm) << "gear glows in its tier's colour";
    const Vec2 bobbing = icon.GetTransform().LocalPosition();

    // No step runs between this call and the checks, so the colour, sprite and icon position must
    // be restored by Init itself and not by a later tick.
    item.Init({AssetType::Asset, 1, 5}, {0, 3}, 1);
    EXPECT_EQ(glow.GetColor(), warm);
    EXPECT_EQ(icon.GetSprite(), ConfigAssetRegistry::ItemDatabase()->GetItemTemplate(AssetType::Asset, 1).ItemIcon());
    EXPECT_EQ(icon.GetTransform().LocalPosition(), Vec2(0)) << "from " << bobbing.y;
}

// The widened collider of radius 3.5 lets a unit touch the soul from 3 units away, far enough for
// a flight. Both cases use the same spot beyond the floor, where the unit hangs without gravity.
TEST_F(LootDrops, ASoulTouchedNearIsTakenAtOnceAndOneTouchedFromAfarFliesIn) {
    StartStory();
    WriteContent("templates/WideSoul", "extends: Stage/Loot/Soul\nCircleCollider: {radius: 3.5}");
    const struct {
        float distance;
        bool atOnce;
    } cases[] = {{0.3f, true}, {3, false}};
    int collected = 0;
    for (const auto& [distance, atOnce] : cases) {
        const auto soul = Template::Load("WideSoul").InstantiateAt({50, 1});
        auto& item = *soul->GetComponent<MissionPointItem>();
        EXPECT_FALSE(item.IsEnabled()) << "nothing to tick until it is touched";
        // The unit's centre is a unit above its feet.
        auto& unit = AllyBody({50 - distance, 0});
        Step(2);
        ASSERT_EQ(item.TargetComponent().Get(), &unit) << distance;
        if (atOnce) {
            EXPECT_FALSE(soul->IsActive()) << distance;
        } else {
            EXPECT_TRUE(soul->IsActive());
            EXPECT_TRUE(item.IsEnabled()) << "it joined the stage's ticks";
            RunFor(0.4f);
            EXPECT_LT(soul->GetTransform().Position().x, 50) << "it flies toward the unit";
            RunFor(1.2f);
            EXPECT_FALSE(soul->IsActive()) << "and is taken on arrival";
        }
        ++collected;
        EXPECT_EQ(Model().CollectedSoul(), collected);
        // The next soul appears at the same place, and a unit left there would touch it first and
        // become its target.
        unit.Owner().DestroyNow();
    }
    // Both souls were registered on being created, a count separate from the one that rises when
    // they are taken.
    EXPECT_EQ(Model().RegistedMissionSoul(), 2);
}

// The hero stands at (-20, 0), so the soul starts 1.1 to his side and 1.6 up. It has chosen him
// within 0.1 s and is gone a second later.
TEST_F(LootDrops, TheHerosBodyDrawsASoulToHisHeart) {
    StartStory();
    const auto soul = Template::Load("Stage/Loot/Soul").InstantiateAt({-18.9f, 1.6f});
    RunFor(0.1f);
    EXPECT_EQ(soul->GetComponent<MissionPointItem>()->TargetComponent().Get(), GameplayController::hero.Get());
    RunFor(1);
    EXPECT_FALSE(soul->IsActive());
    EXPECT_EQ(Model().CollectedSoul(), 1);
}

TEST_F(LootDrops, ABodyThatIsNoUnitLeavesASoulAloneAndTokensCountTowardTheirTarget) {
    StartStory();
    const auto soul = Template::Load("Stage/Loot/Soul").InstantiateAt({40, 1});
    // It has the same layer as a friendly unit and overlaps the soul, but no unit behind its
    // collider, so the layer alone must not be enough.
    const auto stone = Spawn("layer: AllyBody\nBody: {gravityScale: 0}\nBoxCollider: {size: 1, trigger: true}");
    stone->GetTransform().SetPosition({40, 1});
    RunFor(0.3f);
    EXPECT_TRUE(soul->IsActive());
    EXPECT_FALSE(soul->GetComponent<MissionPointItem>()->TargetComponent());

    const auto token = Template::Load("Stage/Loot/Token").InstantiateAt({-20, 1});
    // Creating the token registers it; the collected count rises only after the hero has touched
    // it.
    EXPECT_EQ(Model().RegistedMissionToken(), 1);
    GameplayController::hero->Transform().SetPosition({-20, 0});
    RunFor(0.3f);
    EXPECT_FALSE(token->IsActive());
    EXPECT_EQ(Model().CollectedToken(), 1);
    EXPECT_TRUE(Model().LootItems().empty()) << "a token is no loot";
}

TEST_F(LootDrops, WithoutALootItemTemplateARequestDropsNothingAndSaysSo) {
    // Leaves the loot item out of the templates, before the stage starts. The request below is the
    // stage's first and therefore not skipped, so the absence of a drop comes from the template
    // alone.
    WriteContent("config/GameplayTemplates", "textLogPoolItem: Combat/CombatText");
    StartStory();
    LootController::GenerateLootItems(false, {0, 2}, {});
    ExpectError("no loot item");
    EXPECT_TRUE(Drops().empty());
}

}  // namespace
