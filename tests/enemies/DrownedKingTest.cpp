/*
 * Forces the King enemy into one attack state at a time and checks, at chosen moments, where he
 * is, which of his bodies and child objects are on, which markers show and how much health his
 * target has left. AddKing comes first in each test: it loads the stage, spawns the king and sets
 * `target`, which the tests then read. After that a test changes the state by name, runs the stage
 * for set times and looks again. Spears and markers are found among the active scene roots by the
 * start of their name.
 */
#include <algorithm>

#include <glm/geometric.hpp>
#include <vector>

#include "EnemyFixture.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterBody.h"
#include "enemies/bosses/KingAttacks.h"
#include "enemies/bosses/KingBeam.h"
#include "engine/effects/LineView.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scenes.h"

using namespace EnemyTest;
using XLQ::Enemies::Boss2Attack1;

namespace {

/// The drowned king floating at (0, 3) facing left, who casts only what a test tells him to, a target on the ground
/// at `targetAt`, and the hero perched out of his sight.
class DrownedKing : public EnemyStageTest {
protected:
    // The stage has to start first, because PerchHero moves the hero that the stage spawned. Each
    // call loads the stage again and points `target` at a new unit, so take the king, his states
    // and his child objects anew after it.
    CharacterComponenManager& AddKing(float targetAt) {
        StartStage();
        PerchHero();
        // A delay of 1000 is far longer than the tests run, so the king does not pick an attack of
        // his own between the ones a test starts.
        auto& king = AddEnemy(0, "King", false, "EnemySkillManager: {delaySelectSkill: 1000}\n");
        // AddEnemy places a unit at y = 0, so he is lifted to his height here, before the half
        // second in which the scene settles.
        king.Transform().SetPosition({0, 3});
        target = &AddTarget(targetAt);
        RunFor(0.5f);
        return king;
    }
    // The cast to a reference throws std::bad_cast if the state under this name has another type,
    // so a replaced state fails here and not in a later check.
    static Boss2Attack1& Dash(CharacterComponenManager& king) {
        return dynamic_cast<Boss2Attack1&>(*king.CharacterStateMachine().DefinedState("Dash"));
    }
    static bool Solid(CharacterComponenManager& unit) { return unit.CharacterBody().HardBody()->IsEnabled(); }
    static std::vector<Engine::Ref<Engine::SceneObject>> Spears() {
        std::vector<Engine::Ref<Engine::SceneObject>> spears;
        for (const auto& root : Engine::Scenes::Roots())
            if (root->IsActive() && root->Name().starts_with("BoneSpear")) spears.push_back(root);
        return spears;
    }
    static std::vector<Engine::Ref<Engine::SceneObject>> Shown(std::string_view name) {
        std::vector<Engine::Ref<Engine::SceneObject>> shown;
        for (const auto& root : Engine::Scenes::Roots())
            if (root->IsActive() && root->Name().starts_with(name)) shown.push_back(root);
        return shown;
    }
    /// Runs `seconds`, and gives the x of each fish marker as it appears: a pooled marker may be hidden and shown
    /// again elsewhere within one frame.
    std::vector<float> MarkersFor(float seconds) {
        std::vector<float> appeared;
        // What showed in the last frame, as pairs of object and x. A marker that stays at -3 is
        // found here and not counted again; the same object moved to -7 makes a new pair and is
        // counted. The match is exact, so this suits markers that stand still, not ones that
        // glide.
        std::vector<std::pair<Engine::Ref<Engine::SceneObject>, float>> before;
        for (float t = 0; t < seconds; t += FRAME) {
            Step();
            std::vector<std::pair<Engine::Ref<Engine::SceneObject>, float>> now;
            for (const auto& marker : Shown("FishMark")) {
                now.emplace_back(marker, marker->GetTransform().Position().x);
                // The object is part of the match, so two markers shown at x = -5 together count
                // as two.
                if (std::find(before.begin(), before.end(), now.back()) == before.end())
                    appeared.push_back(now.back().second);
            }
            before = now;
        }
        return appeared;
    }
    CharacterComponenManager* target = nullptr;
};

TEST_F(DrownedKing, DashesThroughItsTargetAndBackTwiceAroundItThenEndsOverIt) {
    auto& king = AddKing(-5);
    auto& dash = Dash(king);
    const float whole = Hp(*target);
    king.CharacterStateMachine().ChangeState("Dash");
    // The middle point is 2 over the target's ground; with the target on the left, the far point is further left.
    EXPECT_NEAR(dash.Dest(0).x, -5, 0.05f);
    // The far points lie 7 to either side of the target's x: -5 - 7 = -12 and -5 + 7 = 2. They are
    // read before a single frame has run, so the path must be laid out on entering the state.
    EXPECT_NEAR(dash.Dest(0).y, 2, 0.1f);
    EXPECT_NEAR(dash.Dest(1).x, -12, 0.05f);
    EXPECT_NEAR(dash.Dest(2).x, 2, 0.05f);
    EXPECT_FALSE(Solid(king)) << "it passes through";
    ASSERT_TRUE(RunUntil([&] { return State(king) != "Dash"; }, 12));
    // The count is read after the state has ended, so leaving it must not reset the number. A full
    // dash ends at 7; one whose target falls early ends at 3, as the next test shows.
    EXPECT_EQ(dash.Pharse(), 7);
    EXPECT_EQ(State(king), "Idle");
    EXPECT_LT(Hp(*target), whole);
    EXPECT_TRUE(Solid(king));
    EXPECT_FALSE(king.Owner().Find("Body")->IsActive());
    EXPECT_NEAR(king.Transform().Position().x, -5, 0.3f) << "over the target";
}

TEST_F(DrownedKing, ADashWhoseTargetFallsEndsAfterItsThirdLegAndNeverTurnsToIt) {
    auto& king = AddKing(-5);
    king.CharacterStateMachine().ChangeState("Dash");
    RunFor(0.2f);
    // The target falls 0.2 s into the dash, while the king is still under way.
    target->StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    ASSERT_TRUE(RunUntil([&] { return State(king) != "Dash"; }, 6));
    EXPECT_EQ(Dash(king).Pharse(), 3);
    RunFor(3);
    EXPECT_TRUE(Solid(king));
}

TEST_F(DrownedKing, AVolleyThrowsFourSpearsTheFirstBackwardsAndEachLaterOneFartherForward) {
    auto& king = AddKing(-6);
    king.CharacterStateMachine().ChangeState("Attack2");
    // How fast each spear flies along the king's facing (left) just after it leaves his hand.
    std::vector<float> forward;
    std::vector<Engine::Ref<Engine::SceneObject>> seen;
    // `t` counts only the outer steps. Each new spear costs one more frame inside the loop, so
    // four spears make the real run four frames longer than 1.8 s.
    for (float t = 0; t < 1.8f; t += FRAME) {
        Step();
        if (t < 0.3f) {
            EXPECT_TRUE(Spears().empty()) << "announced by the wind-up";
        }
        for (const auto& spear : Spears()) {
            // A spear is measured once, when first seen. The list from Spears() is a copy, so
            // stepping the stage inside this loop does not disturb it.
            if (std::find(seen.begin(), seen.end(), spear) != seen.end()) continue;
            seen.push_back(spear);
            Step();
            // The king faces left, so the sign is turned round: a spear flying right at 4 gives
            // -4, which counts as backwards.
            forward.push_back(-spear->GetComponent<Engine::Body>()->Velocity().x);
        }
    }
    // Has to stop the test on a wrong count, since the lines below index four entries.
    ASSERT_EQ(forward.size(), 4u);
    EXPECT_LT(forward[0], 0) << "backwards over his shoulder";
    for (int i = 1; i < 4; ++i) EXPECT_GT(forward[i], forward[i - 1]) << i;
}

TEST_F(DrownedKing, SummonsFishInPairsClosingOnTheTargetEachAfterItsMarkerAndOnAfterTheAttack) {
    auto& king = AddKing(-5);
    // "Attack-3" is the fish and "Attack3" is the beam; the two names differ only by the dash.
    king.CharacterStateMachine().ChangeState("Attack-3");
    RunFor(0.3f);
    EXPECT_EQ(State(king), "Attack-3");
    const auto markers = MarkersFor(5);
    ASSERT_EQ(markers.size(), 4u);
    // The first pair stands 2 either side of the target: -5 + 2 = -3, then -5 - 2 = -7.
    EXPECT_NEAR(markers[0], -3, 0.1f) << "2 units to the right of the target";
    EXPECT_NEAR(markers[1], -7, 0.1f);
    EXPECT_NEAR(markers[2], -5, 0.1f) << "the second pair meets at the target";
    EXPECT_NEAR(markers[3], -5, 0.1f);
    EXPECT_EQ(State(king), "Idle");
    EXPECT_LT(Hp(*target), 100000) << "the fish bite";
    EXPECT_TRUE(Shown("FishMark").empty());
}

TEST_F(DrownedKing, DivesOutOfReachAndBurstsUpUnderItsTargetAfterTheRippleHasFollowedIt) {
    auto& king = AddKing(-5);
    const float whole = Hp(*target);
    king.CharacterStateMachine().ChangeState("Down");
    // Checked before a frame has run, so the soft body must go off on entering the state and not
    // at some later point of the dive.
    EXPECT_FALSE(king.CharacterBody().SoftBody()->IsEnabled()) << "no blow finds him from the plunge on";
    RunFor(0.75f);
    EXPECT_FALSE(king.Owner().Find("Figure")->IsActive()) << "gone under";
    ASSERT_EQ(Shown("FishMark").size(), 1u);
    // Moved while the king is under, so that both the ripple and the place where he comes up must
    // follow the target and not the spot it held when the dive began.
    target->Transform().SetPosition({-7, 0});
    RunFor(0.3f);
    EXPECT_NEAR(Shown("FishMark")[0]->GetTransform().Position().x, -7, 0.05f) << "the ripple follows him";
    EXPECT_EQ(Hp(*target), whole);
    // Now 0.75 + 0.3 + 0.75 = 1.8 s into the dive: he is visible again under the target with the
    // alarm on, but the state has not ended yet.
    RunFor(0.75f);
    EXPECT_TRUE(king.Owner().Find("Figure")->IsActive());
    EXPECT_NEAR(king.Transform().Position().x, -7, 0.1f);
    EXPECT_TRUE(king.Owner().Find("Alarm")->IsActive());
    ASSERT_TRUE(RunUntil([&] { return State(king) != "Down"; }, 2));
    EXPECT_LT(Hp(*target), whole);
    EXPECT_TRUE(Solid(king));
    EXPECT_TRUE(king.CharacterBody().SoftBody()->IsEnabled());
    EXPECT_TRUE(Shown("FishMark").empty());
    EXPECT_FALSE(king.Owner().Find("Alarm")->IsActive());
}

TEST_F(DrownedKing, ADiveWhoseTargetFallsComesUpWhereHeWentUnder) {
    auto& king = AddKing(-5);
    const Engine::Vec2 start = king.Transform().Position();
    king.CharacterStateMachine().ChangeState("Down");
    RunFor(1);
    target->StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    // This reaches the same 1.8 s at which the dive above has him back in sight, here at his own
    // starting place because the target fell at 1 s.
    RunFor(0.8f);
    EXPECT_NEAR(king.Transform().Position().x, start.x, 0.05f);
    EXPECT_NEAR(king.Transform().Position().y, start.y, 0.05f);
}

TEST_F(DrownedKing, HisBeamSweepsAlongTheGroundAndStopsAtTheFirstFoeWithItsBoxOverExactlyWhatShows) {
    auto& king = AddKing(-6);
    auto& beam = dynamic_cast<XLQ::Enemies::Boss2Attack3&>(*king.CharacterStateMachine().DefinedState("Attack3"));
    const auto box = king.Owner().Find("BeamBox");
    const float whole = Hp(*target);
    king.CharacterStateMachine().ChangeState("Attack3");
    RunFor(0.4f);
    EXPECT_FALSE(beam.IsLazerCasted()) << "his mouth fills with light first";
    EXPECT_FALSE(box->IsActive());
    // As the beam's end sweeps past the target's feet, the target takes it.
    RunFor(0.62f);
    ASSERT_TRUE(beam.IsLazerCasted());
    EXPECT_TRUE(box->IsActive());
    // The target stands at -6, so an end between -6.6 and -5 means the beam reached it and went no
    // farther.
    EXPECT_GT(beam.HitPoint().x, -6.6f) << "stopped at the target, not past it";
    EXPECT_LT(beam.HitPoint().x, -5);
    const Engine::Vec2 mouth = king.Owner().Find("Mouth")->GetTransform().Position();
    // The box must be as long as the stretch from mouth to hit point, or it would hurt units where
    // no light shows, or miss where it does.
    EXPECT_NEAR(box->GetComponent<Engine::BoxCollider>()->Size().x, glm::length(beam.HitPoint() - mouth), 0.01f);
    const auto line = king.Owner().Find("BeamLine")->GetComponent<Engine::LineView>();
    const float offset = line->TextureOffset();
    RunFor(0.1f);
    EXPECT_LT(Hp(*target), whole);
    // The texture moves back by about one unit a second, so 0.1 s takes 0.1 off the offset.
    EXPECT_NEAR(line->TextureOffset(), offset - 0.1f, 0.03f) << "the light flows outward along the beam";
    ASSERT_TRUE(RunUntil([&] { return State(king) != "Attack3"; }, 3));
    EXPECT_FALSE(beam.IsLazerCasted());
    EXPECT_FALSE(box->IsActive());
    EXPECT_FALSE(king.Owner().Find("BeamEnd")->IsActive());
}

TEST_F(DrownedKing, DyingInTheMiddleOfAnyAttackLeavesNoBoxOrMarkerAndNoErrors) {
    for (const char* attack : {"Dash", "Attack2", "Attack3", "Attack-3", "Down"}) {
        // Two moments for each attack: 0.2 s is early in it, and 0.9 s is well inside; in the
        // dive, for one, he has already gone under by 0.75 s.
        for (const float at : {0.2f, 0.9f}) {
            SCOPED_TRACE(std::string(attack) + " " + std::to_string(at));
            auto& king = AddKing(-5);
            king.CharacterStateMachine().ChangeState(attack);
            RunFor(at);
            king.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
            RunFor(3);
            EXPECT_EQ(State(king), "Die");
            EXPECT_FALSE(king.Owner().Find("Body")->IsActive());
            RunFor(3);
            EXPECT_TRUE(Shown("FishMark").empty()) << "no marker glows on after the king is gone";
            for (const char* name : {"Alarm", "BeamBox", "BeamEnd"}) EXPECT_FALSE(king.Owner().Find(name)->IsActive());
        }
    }
}

}  // namespace
