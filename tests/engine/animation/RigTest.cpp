/*
 * Checks how rig files are read, how one rig builds on another, and how the loaded data poses,
 * bends and dresses a figure. Most tests write a small file that extends or resembles Stick and
 * compare bone positions with values that can be worked out by hand. The curve test at the centre
 * needs no rig and works on keys directly.
 */
#include "AnimationTest.h"
#include "engine/content/Content.h"

using namespace Engine;
using RigFile = AnimationTest;

TEST_F(RigFile, EveryRigOfTheGameLoads) {
    const auto rigs = Content::List("rigs");
    // Guards the loop below, which would pass without checking anything if the list came back
    // empty.
    EXPECT_THAT(rigs, testing::Contains("heroes/Veyko"));
    for (const std::string& rig : rigs) EXPECT_NO_THROW(Rig::Load(rig)) << rig;
}

TEST_F(RigFile, MistakesNameTheirFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"bones: {toe: {parent: foot}}", "unknown bone 'foot'"},
        {"bones: {toe: {parent: hand, at: [1, 0], reach: hand}}", "must be listed before"},
        {"pieces: {hat: {}}", "unknown bone 'hat'"},
        {"pieces: {arm: {sprite: no/such}}", "no/such"},
        {"poses: {bent: {elbow: 5}}", "unknown bone or piece 'elbow'"},
        {"poses: {faint: {arm: {alpha: 0}}}", "unknown field 'alpha'"},
        {"clips: {Wave: {keys: {0: lowered}}}", "unknown pose 'lowered'"},
        {"clips: {Wave: {keys: {1: raised, 0.5: raised}}}", "must rise"},
        {"clips: {Wave: {length: 1, keys: {2: raised}}}", "ends before"},
        {"skins: {Red: {tint: {hat: '#ff0000'}}}", "unknown piece 'hat'"},
        {"graph: {states: {Wave: {}}}", "unknown clip 'Wave'"},
        {"graph: {states: {Rest: {exits: {to: Gone}}}}", "unknown state 'Gone'"},
        {"graph: {states: {Rest: {exits: {to: Rest, when: tired}}}}", "unknown parameter 'tired'"},
        {"graph: {triggers: Go, states: {Rest: {exits: {to: Rest, when: Go > 1}}}}", "does not suit"},
    };
    // Each case gets a file name of its own, so no case can meet a rig that an earlier one left
    // under the same name.
    int count = 0;
    for (const auto& [yaml, complaint] : cases) {
        const std::string name = "Bad" + std::to_string(++count);
        WriteContent("rigs/" + name, "extends: Stick\n" + yaml);
        EXPECT_THAT([&] { Rig::Load(name); }, testing::AllOf(FailsWith(name + ".yaml:2"), FailsWith(complaint)));
    }
    WriteContent("rigs/Circle", "extends: Circle");
    EXPECT_THAT([] { Rig::Load("Circle"); }, FailsWith("extends itself"));
    EXPECT_THAT([&] { Spawn("Skeleton: {rig: Stick, clip: Wave}"); }, FailsWith("clip"));
}

TEST_F(RigFile, SharedClipsUseTheBonesAndPosesOfTheRigThatExtendsThem) {
    WriteContent("rigs/Long", R"(
extends: Stick
bones: {hand: {at: [100, 0]}}
poses: {raised: {arm: 180}}
clips: {Hop: {keys: {0.5: {trunk: [5, 0]}}}}
)");
    SpawnFigure("Long").Play("Raise", false);
    Pass(1);
    // The clip Raise comes from Stick, but it uses the pose and the longer arm of Long: 180
    // degrees at 100 px puts the hand at -100.
    EXPECT_THAT(Bone("hand").origin, IsAt(-100, 0));
    figure->Play("Hop", false);
    Pass(0.5f);
    // The key that Stick's Hop has at 0 turns the arm by -40. It must be gone, leaving the arm's
    // 100 px and the trunk's shift of 5.
    EXPECT_THAT(Bone("hand").origin, IsAt(105, 0)) << "a clip is replaced, not merged";
}

// The keys are uneven on purpose: a slow climb from 9 to 10 follows a steep one from 0 to 9, which
// tempts a smooth curve to overshoot.
TEST(Curves, FlowThroughTheirKeysWithoutOvershootAndCloseTheLoop) {
    Curve curve{0, {{0.25f, 0, {}, 0}, {0.5f, 9, {}, 0}, {0.75f, 10, {}, 0}}};
    curve.Finish(0, 1.0f);
    EXPECT_FLOAT_EQ(curve.Sample(0.5f), 9);
    EXPECT_GT(curve.Sample(0.51f), 9.05f) << "no halt at a key on the way";
    // The loop's seam lies midway between the key of 10 at 0.75 and the key of 0 at 0.25 of the
    // next lap, so both ends must read 5.
    EXPECT_NEAR(curve.Sample(0), 5, 1e-3);
    EXPECT_NEAR(curve.Sample(1), 5, 1e-3);
    // The bounds amount to -0.001 and 10.001, the range of the keys themselves.
    for (float time = 0; time < 1; time += 0.01f) EXPECT_NEAR(curve.Sample(time), 5, 5.001) << time;
}

TEST_F(RigFile, ALimbBendsToItsTargetAndStraightensWhenItIsOutOfReach) {
    WriteContent("rigs/Leg", R"(
bones:
  step: {at: [0, -48]}
  thigh: {}
  shin: {parent: thigh, at: [0, -30]}
  foot: {parent: shin, at: [0, -30], reach: step}
clips: {Kick: {keys: {0: {step: [200, 48, 20]}}}}
)");
    SpawnFigure("Leg");
    EXPECT_THAT(Bone("foot").origin, IsAt(0, -48));
    // Both bones are 30 long and the target is 48 below. The knee is thus 24 down and the root of
    // 900 - 576, which is 18, to the side.
    EXPECT_THAT(Bone("shin").origin, IsAt(18, -24));
    figure->Play("Kick", false);
    // The key adds to the authored place, so the target moves to (200, 0). That is beyond the
    // leg's 60, and the leg lies straight towards it.
    EXPECT_THAT(Bone("foot").origin, IsAt(60, 0));
    // The foot's angle comes from the target's own turn, the third number of the key, and not from
    // the direction of the leg.
    EXPECT_NEAR(Angle("foot"), 20, 0.01);
}

TEST_F(RigFile, SkinsSwapAndTintAndCodeHasTheLastWord) {
    Skeleton& hero = SpawnFigure("heroes/Veyko");
    const int torso = hero.GetRig()->PieceIndex("torso"), weapon = hero.GetRig()->PieceIndex("weapon");
    hero.SetSkin("warden");
    EXPECT_EQ(hero.CurrentPose().SpriteOf(torso).Name(), "heroes/veyko/torso-warden");
    EXPECT_NE(hero.CurrentPose().ColorOf(hero.GetRig()->PieceIndex("lantern")), Color());

    hero.SetSprite("torso", Sprite::White());
    hero.SetSkin("default");
    // A sprite set by code outlasts a change of skin. Only the reset with nullopt gives the piece
    // back to the skin.
    EXPECT_EQ(hero.CurrentPose().SpriteOf(torso), Sprite::White());
    hero.SetSprite("torso", std::nullopt);
    EXPECT_EQ(hero.CurrentPose().SpriteOf(torso).Name(), "heroes/veyko/torso");

    hero.Attach("weapon", "handFar");
    // The origins are compared exactly, because the attached piece has to take over the bone's own
    // position.
    EXPECT_EQ(hero.CurrentPose().PieceMatrix(weapon).origin, Bone("handFar").origin);
}
