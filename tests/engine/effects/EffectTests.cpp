/*
 * Spawns particle emitters, trails, ribbons and ramps from YAML, runs them for a set time and
 * compares particle counts, lengths and positions with values worked out by hand. Most effects
 * start on their own when spawned, so a test sets their place before the first step. MoveFor drags
 * an object along for the trail and ribbon tests, and WorldCenter shows where an emitter's
 * particles are.
 */
#include "engine/effects/LineView.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/effects/Ribbon.h"
#include "engine/effects/Trail.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

using namespace Engine;

class Effects : public EngineTest {
protected:
    Effects()
        : EngineTest(ComponentTypes()
                         .Add<ParticleEmitter>("ParticleEmitter")
                         .Add<LineView>("LineView")
                         .Add<Trail>("Trail")
                         .Add<Ribbon>("Ribbon")) {}

    Ref<ParticleEmitter> SpawnEmitter(const std::string& fields) {
        return Spawn("ParticleEmitter: {" + fields + "}")->GetComponent<ParticleEmitter>();
    }

    void MoveFor(float seconds, Transform& transform, Vec2 velocity) {
        // The object moves before each step, so the effect sees the new place in that same frame.
        for (float time = 0; time < seconds; time += FRAME) {
            transform.Translate(velocity * FRAME);
            Step();
        }
    }

    static Vec2 WorldCenter(const Drawable& drawable) {
        // LocalBounds is dereferenced, so the drawable must have something to show at that moment.
        return drawable.GetTransform().Matrix().Point(drawable.LocalBounds()->Center());
    }
};

TEST_F(Effects, AnEmitterMakesAsManyParticlesAsAuthored) {
    // A lifetime of 9 outlasts the run, so the count equals all particles made. 21 a second for
    // 0.5 s is 10.5, of which 10 are whole. The looping burst fires at 0, 0.5 and 1 s within 1.2
    // s, giving 15. Prewarming starts with a full lifetime's worth, 10 * 4 = 40.
    const struct {
        std::string fields;
        float seconds;
        int count;
    } cases[] = {
        {"rate: 21, duration: 0.5, lifetime: 9", 2, 10},
        {"bursts: [{count: 5}, {time: 0.5, count: 3}], lifetime: 9", 3, 8},
        {"bursts: [{count: 5}], loop: true, duration: 0.5, lifetime: 9", 1.2f, 15},
        {"bursts: [{count: 5}], lifetime: [0.2, 0.4]", 0.5f, 0},
        {"rate: 100, loop: true, maxParticles: 7, lifetime: 9", 1, 7},
        {"rate: 10, loop: true, prewarm: true, lifetime: 4", 0.05f, 40},
        {"rate: 10, playOnEnable: false", 1, 0},
    };
    for (const auto& [fields, seconds, count] : cases) {
        const auto emitter = SpawnEmitter(fields);
        RunFor(seconds);
        EXPECT_EQ(emitter->ParticleCount(), count) << fields;
    }
}

TEST_F(Effects, PlayStopAndClearReachTheEmittersBelow) {
    const auto effect = Spawn(R"(
ParticleEmitter: {playOnEnable: false}
children:
  Smoke: {ParticleEmitter: {playOnEnable: false, loop: true, rate: 30}}
)");
    const auto root = effect->GetComponent<ParticleEmitter>();
    const auto smoke = effect->Find("Smoke")->GetComponent<ParticleEmitter>();
    root->Play();
    RunFor(2);
    root->Stop();
    RunFor(0.5f);
    // Half a second after Stop, what remains was emitted in the last half second before it: 30 *
    // 0.5 = 15, as a lifetime of one second gives.
    EXPECT_NEAR(smoke->ParticleCount(), 15, 1);
    // The root counts as playing while particles of an emitter below it are still alive.
    EXPECT_TRUE(root->IsPlaying());
    root->Clear();
    EXPECT_FALSE(root->IsPlaying());
}

TEST_F(Effects, ParticlesStartWhereAPooledEffectIsPutAndFlyTheWayItFaces) {
    const std::string shot = "bursts: [{count: 1}], direction: 0, speed: 2, lifetime: 9";
    const auto world = SpawnEmitter(shot), local = SpawnEmitter(shot + ", local: true");
    // Both emitters are already active here, but no frame has run, so their burst must appear at
    // the new place. Yaw 180 turns direction 0 to the left, and after 1 s at speed 2 the particle
    // is at 10 - 2 = 8.
    for (const auto& emitter : {world, local}) {
        emitter->GetTransform().SetPosition({10, 0});
        emitter->GetTransform().SetYaw(180);
    }
    RunFor(1);
    for (const auto& emitter : {world, local}) {
        // Moving the emitter afterwards separates the two kinds: world particles stay at y = 0,
        // local ones go along to 5.
        emitter->GetTransform().Translate({0, 5});
        EXPECT_NEAR(WorldCenter(*emitter).x, 8, 0.1f);
    }
    EXPECT_NEAR(WorldCenter(*world).y, 0, 1e-3);
    EXPECT_NEAR(WorldCenter(*local).y, 5, 1e-3);
}

TEST_F(Effects, OnlyRealTimeEmittersRunInAPause) {
    Time::SetScale(0);
    const auto game = SpawnEmitter("rate: 20"), menu = SpawnEmitter("rate: 20, realTime: true");
    // Thirty frames last about 0.55 s, enough for 10 whole particles at 20 a second.
    Step(30);
    EXPECT_EQ(game->ParticleCount(), 0);
    EXPECT_EQ(menu->ParticleCount(), 10);
}

TEST_F(Effects, ARampIsReadInEachOfItsForms) {
    // A list spreads its values evenly from 0 to 1, so [0, 4, 2] has 4 at 0.5 and reads 2 at 0.25.
    // A map gives its own positions; before its first key the first value holds, and 0.75 lies
    // halfway from 1 to 0.
    const struct {
        std::string yaml;
        float at, value;
    } cases[] = {{"3", 0.7f, 3},
                 {"[0, 4, 2]", 0.25f, 2},
                 {"[0, 4, 2]", 1, 2},
                 {"{0.5: 1, 1: 0}", 0.2f, 1},
                 {"{0.5: 1, 1: 0}", 0.75f, 0.5f}};
    for (const auto& [yaml, at, value] : cases)
        EXPECT_FLOAT_EQ(Fields::Parse<Ramp<float>>(Node::Parse(yaml, "ramp")).At(at), value) << yaml;
    EXPECT_THROW(Fields::Parse<Ramp<float>>(Node::Parse("[]", "ramp")), ContentError);
}

TEST_F(Effects, ATrailCoversItsLifetimeAndLeavesNoStreakWhenReused) {
    const auto trail = Spawn("Trail: {lifetime: 0.5}")->GetComponent<Trail>();
    MoveFor(1, trail->GetTransform(), {4, 0});
    // A trail keeps the path of its last 0.5 s, which at speed 4 is 2 units long.
    EXPECT_NEAR(trail->Length(), 2, 0.02f);

    trail->Owner().SetActive(false);
    trail->Owner().SetActive(true);
    // The jump comes after reactivation, so forgetting old points on its own isn't enough: the
    // trail may not join the place where it was enabled to this one.
    trail->GetTransform().SetPosition({-50, 0});
    Step(2);
    EXPECT_EQ(trail->Length(), 0);

    MoveFor(1, trail->GetTransform(), {4, 0});
    RunFor(1.5f);
    EXPECT_LT(trail->Length(), 0.01f);
}

TEST_F(Effects, ARibbonHangsFliesInTheWindAndTrailsADashWithoutStretching) {
    const auto ribbon = Spawn("Ribbon: {length: 2}")->GetComponent<Ribbon>();
    // The tip is measured from the ribbon's own position, so the dash below doesn't add to the
    // result.
    const auto reach = [&] { return ribbon->Tip() - ribbon->GetTransform().Position(); };
    RunFor(1);
    EXPECT_NEAR(reach().y, -2, 0.01f);

    ribbon->SetExternalAcceleration({5, 5});
    RunFor(4);
    EXPECT_GT(reach().x, 1.7f);

    // The dash covers about 15 units, many times the ribbon's length. The tip must swing round to
    // trail behind, and the ribbon may not grow past 2.
    MoveFor(0.3f, ribbon->GetTransform(), {50, 0});
    EXPECT_LT(reach().x, -1.5f);
    EXPECT_LE(glm::length(reach()), 2.001f);
}
