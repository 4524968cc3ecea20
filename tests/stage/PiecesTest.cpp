/*
 * Drops fake bodies onto real stage pieces loaded from their templates and checks what each piece
 * tells the rest of the game. A body made by `Drop` carries a hurt box that leads from its
 * collider to a fake unit, and a piece's effect is then read from a recording state machine, an
 * event listener or the stage's model. Most pieces work in a bare scene, but collectibles and
 * spawn effects need `StartStage` first, because they depend on the running stage.
 */
#include "StageFixture.h"
#include "combat/IImpactableObject.h"
#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "engine/physics/Collider.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayModel.h"
#include "stage/pieces/SegmentItem.h"
#include "support/TowerScene.h"

using namespace Engine;
using namespace XLQ::Gameplay;
using XLQ::Combat::IComponentManager;

namespace {

/// Notes every push that a trampoline hands it.
class PushedMachine final : public XLQ::Combat::StateMachine {
public:
    std::vector<std::pair<Vec2, Vec2>> pushes;

    void AddForceByTrampolines(Vec2 position, Vec2 force) override { pushes.emplace_back(position, force); }
};

class Pieces : public StageTest {
protected:
    /// Something that falls from `from`, with a hurt box on the hero's side.
    FakeHurtBox& Drop(Vec2 from, bool isUnit) {
        // The box is 1.8 high and its centre is 0.9 up, so the object's position is at its feet:
        // dropped from y 3, it spans 3 to 4.8.
        const auto object =
            Spawn("layer: AllyBody\nBody: {gravityScale: 2}\nBoxCollider: {size: [0.8, 1.8], offset: [0, 0.9]}");
        object->GetTransform().SetPosition(from);
        auto& box = *object->AddComponent<FakeHurtBox>();
        // Without a unit the hurt box stays, but its `Components()` has none to return, so a piece
        // meets something hittable that is no unit.
        if (isUnit) {
            box.unit = object->AddComponent<FakeUnit>();
            box.unit->machine = object->AddComponent<PushedMachine>();
        }
        // Must come after the collider and the hurt box exist, since it ties the one to the other.
        box.DefineItsCollider();
        return box;
    }
};

TEST_F(Pieces, ATrampolinePushesEachUnitThatLandsOnItFromItsCentre) {
    Template::Load("Stage/Pieces/Trampoline").InstantiateAt({4, 0});
    auto& unit = Drop({4.3f, 3}, true);
    auto& crate = Drop({3.7f, 3}, false);
    RunFor(1.5f);
    // The cast holds because `Drop` gives each unit a `PushedMachine`.
    const auto& pushes = static_cast<PushedMachine&>(unit.unit->CharacterStateMachine()).pushes;
    ASSERT_EQ(pushes.size(), 1u);
    // The unit landed at x 4.3, yet the push is reported from x 4, the trampoline's own position.
    EXPECT_EQ(pushes[0].first, Vec2(4, 0));
    EXPECT_EQ(pushes[0].second, Vec2(0, 1200));
    EXPECT_FALSE(crate.unit) << "what is no unit is let through without a fault";
}

TEST_F(Pieces, ABossPointTellsTheStageOnceWhenTheHeroCrossesIt) {
    int reached = 0;
    GameEvent::EventDispatcher::Instance().AddListener<XLQ::Combat::Events::PlayerReachBossPointEvent>(
        this, [&](const auto&) { ++reached; });
    const auto point = Template::Load("Stage/Pieces/BossPoint").InstantiateAt({4, 0});
    // Two units fall from different heights, so the second arrives after the first has already set
    // the point off.
    Drop({4, 3}, true);
    Drop({4.2f, 6}, true);
    RunFor(1.5f);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(point->IsActiveSelf()) << "it fires once";
}

TEST_F(Pieces, AClimbBlockHandsTheHeroItsThreePointsOnEitherSide) {
    std::vector<Vec2> points;
    Ref<XLQ::Combat::IImpactableObject> climber;
    GameplayController::onPlayerHitClimbBlock.Add(this, [&](auto hit, auto from, auto mid, auto to) {
        climber = hit;
        points = {from->Position(), mid->Position(), to->Position()};
    });
    const struct {
        const char* piece;
        Vec2 at, hero;
        std::vector<Vec2> points;
    } cases[] = {
        {"Stage/Pieces/LedgeRight", {2, 3}, {2.2f, 4}, {{2.1f, 2}, {2, 3}, {3, 4}}},
        {"Stage/Pieces/LedgeLeft", {10, 3}, {9.8f, 4}, {{9.9f, 2}, {10, 3}, {9, 4}}},
    };
    for (const auto& [piece, at, from, expected] : cases) {
        Template::Load(piece).InstantiateAt(at);
        // It has a body and a collider on the hero's layer but no hurt box, so only the missing
        // hurt box can explain the silence.
        auto& stranger = *Spawn("layer: AllyBody\nBody: {gravityScale: 0}\nBoxCollider: {size: 0.8}");
        stranger.GetTransform().SetPosition(from + Vec2(0, -0.5f));
        RunFor(0.1f);
        EXPECT_TRUE(points.empty()) << piece << ": a body that takes no hits is ignored";

        auto& hero = Drop(from, true);
        RunFor(0.1f);
        EXPECT_EQ(climber.Get(), &hero) << piece;
        ASSERT_EQ(points.size(), 3u) << piece;
        for (int i = 0; i < 3; ++i) {
            EXPECT_NEAR(points[i].x, expected[i].x, 1e-4f) << piece << " point " << i;
            EXPECT_NEAR(points[i].y, expected[i].y, 1e-4f) << piece << " point " << i;
        }
        // Cleared so that the next case can again show that its stranger triggers nothing.
        points.clear();
        hero.Owner().DestroyNow();
        stranger.DestroyNow();
    }
}

/// A collectible that counts for its kind.
using Collectibles = Pieces;

TEST_F(Collectibles, AnItemReportsItselfWhenMadeAndWhenTouchedThenIsGone) {
    StartStage();
    auto& model = GameplayManager::Instance()->Model();
    const auto soul = Spawn(R"(
layer: HeroSensor
SegmentItem: {type: MissionSoul, value: 2, sfxImpact: Soul_impact}
CircleCollider: {radius: 0.4, trigger: true}
)");
    soul->GetTransform().SetPosition({0, 1});
    EXPECT_EQ(model.RegistedMissionSoul(), 2);
    EXPECT_EQ(model.CollectedSoul(), 0);

    // The soul's circle reaches up to y 1.4 and the feet start at 2.5, so the unit falls 1.1
    // before touching it.
    Drop({0, 2.5f}, true);
    RunFor(0.5f);
    EXPECT_EQ(model.CollectedSoul(), 2);
    EXPECT_FALSE(soul->IsActiveSelf());
    RunFor(1);
    EXPECT_EQ(model.CollectedSoul(), 2) << "collected once";
    EXPECT_EQ(model.RegistedMissionSoul(), 2);
}

TEST_F(Pieces, OnlyStagesThatSpawnTheirEnemiesMakeSpawnEffectsBeforehand) {
    WriteContent("templates/Puff", "active: false");
    WriteContent("templates/Glint", "active: false");
    // One pool entry is a map with its amount and the other a bare template name, which yields a
    // single copy.
    WriteContent("config/GameplayTemplates",
                 "{groundSpawnEffectPoolItem: {poolItem: Puff, initAmount: 3}, airSpawnEffectPoolItem: Glint}");
    const auto copies = [](std::string_view name) {
        int found = 0;
        for (const auto& root : Scenes::Roots()) found += root->Name() == name;
        return found;
    };
    const struct {
        GameMode mode;
        int puffs, glints;
    } cases[] = {{GameMode::Story, 0, 0}, {GameMode::Tower, 3, 1}, {GameMode::TestScene, 3, 1}};
    for (const auto& [mode, puffs, glints] : cases) {
        WriteContent("scenes/Tower", BARE_TOWER_SCENE);
        WriteContent("scenes/Campaign/Chapter1/Level1", "{}");
        // Each start loads the stage anew, so copies do not add up: the last case expects 3 puffs,
        // not 6.
        StartStage(mode);
        EXPECT_EQ(copies("Puff"), puffs) << NameOf(mode);
        EXPECT_EQ(copies("Glint"), glints) << NameOf(mode);
    }
}

}  // namespace
