/*
 * Drives a small state graph through triggers, bools, ints and time, and reads back the state,
 * clip and progress it arrives at. The rig extends Stick, whose clips last 1 s or 0.5 s, so
 * progress can be worked out by hand. Requests take effect when the runtime steps, which is why
 * each check follows a Step or a Pass.
 */
#include "AnimationTest.h"

using namespace Engine;

class Graphs : public AnimationTest {
protected:
    Graphs() {
        WriteContent("rigs/Actor", R"(
extends: Stick
graph:
  triggers: [Next]
  direct: [Idle, Attack, Jump]
  bools: {isGrounded: true}
  ints: {Weapon: 0, Health: 5}
  any: {to: Dead, when: Health < 1}
  states:
    Idle: {clip: Rest}
    Attack: {clip: [Raise, Spun], by: Weapon, exits: [{to: Jump, when: Next, exitTime: 0.5}, {to: Idle, fade: 0.2}]}
    Jump: {clip: Hop, speed: 2, exits: {to: Idle, when: not isGrounded}}
    Dead: {clip: Hop}
)");
        graph = SpawnFigure("Actor", "AnimatorGraph: {}").GetComponent<AnimatorGraph>();
    }

    void Trigger(std::string_view name) { graph->SetTrigger(HashName(name)); }
    std::string State() { return NameOfHash(graph->CurrentStateHash()); }

    Ref<AnimatorGraph> graph;
};

TEST_F(Graphs, TheLastRequestOfAFrameShowsAndNoneIsLeftOver) {
    for (const auto& [first, last] : {std::pair{"Jump", "Attack"}, {"Attack", "Jump"}}) {
        Trigger(first);
        Trigger(last);
        Step();
        // Three more frames follow, in which a request that was only delayed would still show.
        EXPECT_EQ(State(), last);
        Step(3);
        EXPECT_EQ(State(), last);
    }
}

TEST_F(Graphs, ATriggerLatchesUntilItsExitTimeUnlessItIsReset) {
    Trigger("Next");
    // Idle has no exit for Next, so the trigger stays set and is carried into Attack.
    Pass(1);
    Trigger("Attack");
    // The clip Raise lasts 1 s, so 0.4 s is short of the exit time 0.5, and 0.6 s is past it.
    Pass(0.4f);
    EXPECT_EQ(State(), "Attack");
    Pass(0.2f);
    EXPECT_EQ(State(), "Jump");

    Trigger("Attack");
    Trigger("Next");
    graph->ResetTrigger(HashName("Next"));
    // With Next taken back, only the exit without a condition is left. It waits for the clip's
    // end, so 0.9 s still shows Attack and 1.1 s shows Idle.
    Pass(0.9f);
    EXPECT_EQ(State(), "Attack");
    Pass(0.2f);
    EXPECT_EQ(State(), "Idle");
    EXPECT_TRUE(graph->IsInTransition());
    Pass(0.2f);
    EXPECT_FALSE(graph->IsInTransition());
}

TEST_F(Graphs, ATriggerReentersItsStateInTheVariantThatAnIntChooses) {
    Trigger("Attack");
    Pass(0.3f);
    EXPECT_EQ(graph->CurrentClip()->name, "Raise");
    graph->SetInt(HashName("Weapon"), 1);
    Trigger("Attack");
    Pass(0.1f);
    EXPECT_EQ(graph->CurrentClip()->name, "Spun");
    // Progress counts from the new entry: without a restart it would stand near 0.4.
    EXPECT_NEAR(graph->NormalizedTime(), 0.1f, 1e-3);
}

TEST_F(Graphs, ConditionsAndSpeedsSteerItWithoutRestartingAState) {
    graph->Play(HashName("Jump"), 0.5f);
    graph->SetSpeed(0.5f);
    Pass(1);
    // The state's speed 2 and the graph's 0.5 cancel out. One second is two laps of the 0.5 s
    // clip, and with the start at 0.5 that makes 2.5.
    EXPECT_NEAR(graph->NormalizedTime(), 2.5f, 1e-3);
    graph->SetBool(HashName("isGrounded"), false);
    Step();
    EXPECT_EQ(State(), "Idle");

    graph->SetInt(HashName("Health"), 0);
    Pass(1);
    EXPECT_EQ(State(), "Dead");
    // Half speed takes the 0.5 s clip exactly once through in a second. If the transition from any
    // state fired again on each frame, progress would stay near 0.
    EXPECT_NEAR(graph->NormalizedTime(), 1, 1e-3);
}

TEST_F(Graphs, APooledObjectStartsOverButKeepsWhatItIsToldWhileInactive) {
    Trigger("Jump");
    Step();
    // This request is still waiting when the object is switched off, and it must not survive into
    // its next use.
    Trigger("Attack");
    graph->Owner().SetActive(false);
    graph->Owner().SetActive(true);
    Step();
    EXPECT_EQ(State(), "Idle");

    graph->Owner().SetActive(false);
    Trigger("Attack");
    graph->Owner().SetActive(true);
    Step();
    EXPECT_EQ(State(), "Attack");
}

TEST_F(Graphs, AnUnknownOrMisusedParameterIsAContentError) {
    EXPECT_THAT([&] { Trigger("Fly"); }, testing::AllOf(FailsWith("Actor.yaml:"), FailsWith("'Fly'")));
    EXPECT_THAT([&] { Trigger("isGrounded"); }, FailsWith("another kind"));
}
