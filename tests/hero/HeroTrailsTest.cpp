/*
 * Checks two things that trail behind a hero: the scarf, a ribbon pushed by an acceleration
 * against the facing, and the fading copies left by a dash. The scarf is tested on a full hero,
 * the dash trail on a bare runner with just the parts it needs, so that its limits can be set by
 * hand.
 */
#include "engine/effects/Ribbon.h"
#include "hero/HeroFixture.h"
#include "hero/clip/HeroAnimation.h"
#include "hero/model/DashShadow.h"

using namespace Engine;

namespace HeroTest {
namespace {

using Trails = HeroStage;

TEST_F(Trails, TheScarfAlwaysBlowsAgainstTheHerosFacing) {
    auto& hero = ReadyHero();
    const auto scarf = hero.HeroGearManager().ModelObject()->GetComponentInChildren<Ribbon>();
    ASSERT_TRUE(scarf);
    EXPECT_LT(scarf->ExternalAcceleration().x, 0) << "facing right, it streams to the left";
    Down(Key::A);
    Step(2);
    EXPECT_GT(scarf->ExternalAcceleration().x, 0);
    Up(Key::A);
    Down(Key::D);
    Step(2);
    EXPECT_LT(scarf->ExternalAcceleration().x, 0);
}

TEST_F(Trails, TheDashTrailLeavesACopyAFrameWhileItsClipPlaysAndKeepsEachASecond) {
    WriteContent("templates/Copy", "children: {Figure: {Skeleton: {rig: heroes/Veyko}, ClipPlayer: {}}}");
    const auto runner = Spawn(R"(
HeroAnimation: {}
DashShadow: {shadowTemplate: Copy, MaxInstances: 5, Rate: 60, InstanceLiveTime: 1, frameDatas: [{animationClip: Dash, startFrame: 0, endFrame: 9}]}
children:
  Figure: {Skeleton: {rig: heroes/Veyko}, ClipPlayer: {}}
)");
    auto& anim = *runner->GetComponent<XLQ::Combat::HeroAnimation>();
    auto& trail = *runner->GetComponent<DashShadow>();
    Step();
    anim.PlayAnimation("Idle", true, 1);
    Step(5);
    EXPECT_EQ(trail.ShowingCount(), 0) << "no reference yet, and no dash";

    // The trail reads the clip through this reference. With it set, the next check shows that Idle
    // still leaves no copies, as the trail's settings name only the Dash clip.
    trail.GetAnimationReference(anim);
    Step(5);
    EXPECT_EQ(trail.ShowingCount(), 0) << "not while it stands";
    anim.PlayAnimation("Dash", false, 1);
    Step(3);
    EXPECT_EQ(trail.ShowingCount(), 2) << "one a frame, once the clip is under way";
    Step(10);
    // Thirteen frames at one copy each would give twelve or so. The count stops at six, one above
    // MaxInstances of 5.
    EXPECT_EQ(trail.ShowingCount(), 6) << "at most one more than the most";
    // 1.2 s is longer than the one-second life of a copy, and the clip is past its end frame 9, so
    // no new ones replace those that fade.
    RunFor(1.2f);
    EXPECT_EQ(trail.ShowingCount(), 0) << "past the dash's frames, the last copies have faded";
}

}  // namespace
}  // namespace HeroTest
