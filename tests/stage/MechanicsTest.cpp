/*
 * Runs the moving parts of a level against the hero: a platform, a falling block, gates and the
 * camera's look while falling. Each test describes its pieces as scene text, starts the playground
 * with them and then alternates between letting time pass and reading positions or states. The
 * time limits add up over a test, so changing one run shifts the checks after it. Events such as a
 * revival or the boss's death are raised directly instead of being played out.
 */
#include "StageFixture.h"
#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "engine/physics/Body.h"
#include "engine/render/CameraFollow.h"
#include "hero/HeroComponentManager.h"
#include "stage/pieces/FallingCameraOffset.h"
#include "stage/pieces/MovableBlock.h"
#include "stage/traps/FallBlock.h"

using namespace Engine;
using namespace XLQ;
using namespace XLQ::Gameplay;

namespace {

/// The playground with its start at the origin over nothing but the level's pieces.
class Mechanics : public StageTest {
protected:
    // The pieces are appended to the scene as further top-level entries, so they must begin
    // without indentation and not reuse the name Start. There is no floor by default: a test must
    // supply whatever the hero is to stand on.
    void StartOn(std::string_view pieces) {
        WriteContent("scenes/TestScene", std::string(R"(
Start: {position: [0, 0], layer: HeroSensor, CheckPoint: {index: 0}, BoxCollider: {size: [1, 2], offset: [0, 1], trigger: true}}
)") += pieces);
        StartStage();
    }

    static Vec2 HeroAt() { return GameplayController::hero->Transform().Position(); }
};

// Follows a full trip out and back. At 0.5 a second the raft needs 3 s and 2.25 units to reach its
// cruising speed of 1.5, which it holds by the second check. The child To sets the far end, 6
// units away.
TEST_F(Mechanics, AMovingPlatformRestsSpeedsUpCruisesAndSlowsWithTheHeroAboard) {
    StartOn("Raft: {extends: Stage/Pieces/MovingPlatform, position: [0, 0], children: {To: {position: [6, 0]}}}");
    const auto raft = Scenes::Find("Raft");
    auto& block = *raft->GetComponent<MovableBlock>();
    auto& body = *raft->GetComponent<Body>();
    const float start = raft->GetTransform().Position().x;
    EXPECT_EQ(block.CurrentSpeedState(), MovableBlock::idleSpeed) << "it stood at its first end";
    EXPECT_NEAR(HeroAt().y, 0, 0.05f) << "the hero stands on it";

    RunFor(1.5f);
    EXPECT_EQ(block.CurrentSpeedState(), MovableBlock::speedUp) << "after a second's rest";
    // More than 0.3 takes over 0.6 s of speeding up, so part of the one-second rest has already
    // passed while the stage was starting.
    EXPECT_GT(body.Velocity().x, 0.3f);
    EXPECT_LT(body.Velocity().x, 0.8f) << "gaining 0.5 a second";
    RunFor(3);
    EXPECT_EQ(block.CurrentSpeedState(), MovableBlock::linear);
    EXPECT_NEAR(body.Velocity().x, 1.5f, 1e-3f);
    RunFor(1.8f);
    EXPECT_NEAR(raft->GetTransform().Position().x - start, 6, 0.15f) << "it has come to the other end";
    EXPECT_EQ(block.CurrentSpeedState(), MovableBlock::idleSpeed);
    EXPECT_NEAR(HeroAt().x, raft->GetTransform().Position().x, 0.2f) << "carrying the hero";
    EXPECT_NEAR(HeroAt().y, 0, 0.05f);

    RunFor(1.5f);
    EXPECT_EQ(block.CurrentSpeedState(), MovableBlock::speedUp);
    // The sign shows the direction: the same speed-up state now drives the raft toward its first
    // end.
    EXPECT_LT(body.Velocity().x, 0) << "back, after its rest";
    RunFor(5.5f);
    EXPECT_EQ(block.CurrentSpeedState(), MovableBlock::idleSpeed);
    EXPECT_NEAR(raft->GetTransform().Position().x, start, 0.15f);
    EXPECT_NEAR(HeroAt().x, start, 0.2f);
}

// The runs add up to 0.3, 0.8, 4.8 and 5.6 s, which places the checks in the tremor, in the drop,
// shortly before the return and just after it. IsFalling covers the whole span from the touch to
// the return, tremor included.
TEST_F(Mechanics, AFallingBlockDropsOnceAfterItsTremorAndReturnsFiveSecondsLater) {
    StartOn("Slab: {extends: Stage/Pieces/FallingBlock, position: [0, -1]}");
    const auto slab = Scenes::Find("Slab");
    const auto& block = *slab->GetComponent<FallBlock>();
    EXPECT_TRUE(block.IsFalling()) << "the hero landed on it";
    RunFor(0.3f);
    EXPECT_NEAR(slab->GetTransform().Position().y, -1, 1e-3f) << "it trembles first";
    RunFor(0.5f);
    EXPECT_LT(slab->GetTransform().Position().y, -1.2f) << "then drops";
    EXPECT_LT(HeroAt().y, -0.2f) << "with the hero";
    RunFor(4);
    EXPECT_TRUE(block.IsFalling());
    RunFor(0.8f);
    EXPECT_FALSE(block.IsFalling()) << "5.5 s after the touch";
    EXPECT_EQ(slab->GetTransform().Position(), Vec2(0, -1));
}

TEST_F(Mechanics, ARevivalPutsAFallenBlockBackAtOnce) {
    StartOn("Slab: {extends: Stage/Pieces/FallingBlock, position: [0, -1]}");
    const auto slab = Scenes::Find("Slab");
    RunFor(1.5f);
    ASSERT_LT(slab->GetTransform().Position().y, -2);
    // Only 1.5 s have run, far short of the timed return, and no step follows before the checks,
    // so the event itself must put the block back.
    GameplayController::onPlayerRevival.Raise(0);
    EXPECT_EQ(slab->GetTransform().Position(), Vec2(0, -1));
    EXPECT_FALSE(slab->GetComponent<FallBlock>()->IsFalling());
    // The body has to be kinematic again as well; a dynamic one would start dropping as soon as
    // time went on.
    EXPECT_EQ(slab->GetComponent<Body>()->Kind(), BodyKind::Kinematic);
}

TEST_F(Mechanics, AGateOpensToTheHeroAndABossGateOnlyOnceTheBossIsDeadAndForGood) {
    StartOn(std::string("Floor: {layer: HardBlock, position: [-20, -1], TerrainCollider: {rows: [\"") +
            std::string(40, '#') +
            "\"]}}\nGate: {extends: Stage/Pieces/Portal, position: [4, 0]}\n"
            "BossGate: {extends: Stage/Pieces/BossPortal, position: [-10, 0]}");
    // Sets the hero down at x instead of moving him there, then allows 0.7 s for the bars to
    // travel their full 3 units.
    const auto walk = [&](float x) {
        GameplayController::hero->Transform().SetPosition({x, 0});
        RunFor(0.7f);
    };
    const auto height = [](const char* bars) { return Scenes::Find(bars)->GetTransform().LocalPosition().y; };
    const struct {
        const char* bars;
        float near;
        bool opensBeforeBoss, closesBehind;
    } cases[] = {{"Gate/Bars", 2.5f, true, true}, {"BossGate/Bars", -7.5f, false, false}};
    // The first round is played with the boss alive. Standing at -3 puts the hero 7 units from
    // either gate, which gives an ordinary gate room to close.
    for (const auto& [bars, near, opensBeforeBoss, closesBehind] : cases) {
        walk(near);
        EXPECT_EQ(height(bars), opensBeforeBoss ? 3 : 0) << bars;
        walk(-3);
    }
    GameEvent::EventDispatcher::Instance().Dispatch(Combat::Events::ChapterBossDieEvent{});
    RunFor(0.7f);
    EXPECT_EQ(height("BossGate/Bars"), 0) << "the boss's death opens nothing by itself";
    // The same walk again after the boss's death: now both gates open, but only the ordinary one
    // shuts behind the hero.
    for (const auto& [bars, near, opensBeforeBoss, closesBehind] : cases) {
        walk(near);
        EXPECT_EQ(height(bars), 3) << bars;
        walk(-3);
        EXPECT_EQ(height(bars), closesBehind ? 0 : 3) << bars;
    }
}

TEST_F(Mechanics, BlowsOnAShutBossGateDoNotRaiseIt) {
    // A blade's box meets walls, so a fight at the gate touches its bars; only the hero, after the boss, opens it.
    StartOn(std::string("Floor: {layer: HardBlock, position: [-20, -1], TerrainCollider: {rows: [\"") +
            std::string(40, '#') +
            "\"]}}\nBossGate: {extends: Stage/Pieces/BossPortal, position: [10, 0]}\n"
            "Blade: {layer: AllyAttacker, position: [-10, 0], Body: {kind: Kinematic, gravityScale: 0},"
            " BoxCollider: {size: [1.2, 1], offset: [0, 1.5], trigger: true}}");
    auto& blade = Scenes::Find("Blade")->GetTransform();
    const auto height = [] { return Scenes::Find("BossGate/Bars")->GetTransform().LocalPosition().y; };
    // The blade is 1.2 wide, so at 9.5 it spans 8.9 to 10.1, and at each of the three places it
    // covers the gate's x of 10. Withdrawing to -10 in between makes every blow a fresh contact.
    for (const float x : {9.5f, 10.0f, 10.5f}) {
        blade.SetPosition({x, 0});
        RunFor(0.7f);
        EXPECT_EQ(height(), 0) << "a blow at " << x;
        blade.SetPosition({-10, 0});
        RunFor(0.2f);
    }
}

TEST_F(Mechanics, TheCameraLooksDownWhileTheHeroFallsFast) {
    StartOn(
        "Falling: {FallingCameraOffset: {}}\nSlab: {layer: SoftBlock, BoxCollider: {size: [4, 1], offset: [0, -0.5]}}");
    const auto& look = *Scenes::Find("Falling")->GetComponent<FallingCameraOffset>();
    const auto& target = *Scenes::FindComponent<CameraFollow>()->Targets().front();
    const auto& body = GameplayController::hero->Rigid2D();
    EXPECT_FALSE(look.IsActive()) << "it waits a second for the hero";
    RunFor(1);
    ASSERT_TRUE(look.IsActive());
    // Takes the ground away only after the camera piece has become active, so the entire fall is
    // observed.
    Scenes::Find("Slab")->DestroyNow();
    int fast = 0, slow = 0;
    while (body.Velocity().y > -25) {
        Step();
        const float vy = body.Velocity().y;
        // Down to a speed of 10 the offset rests at 1.5. Beyond that it is a fifth of the
        // velocity: -12 gives -2.4, and from -22.5 on it is held at -4.5. The offset therefore
        // jumps at the threshold and does not slide through zero.
        const float expected = vy < -10 ? std::clamp(vy / 5, -4.5f, 1.5f) : 1.5f;
        EXPECT_NEAR(target.offset.y, expected, 1e-4f) << "falling at " << -vy;
        ++(vy < -10 ? fast : slow);
    }
    // Makes sure the fall was sampled on both sides of the threshold, so that neither half of the
    // rule went unchecked.
    EXPECT_GT(fast, 5);
    EXPECT_GT(slow, 5);
}

}  // namespace
