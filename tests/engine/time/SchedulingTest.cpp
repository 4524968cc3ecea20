/*
 * Tests work that is spread over time: routines, delayed calls and tweens, each belonging to an
 * object or component. What finishes appends a note to trace, so its text shows both what ran and
 * in which order. Step and RunFor move the clock on, and nothing here waits for real time to pass.
 */
#include "engine/time/Time.h"
#include "engine/time/Tween.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class Scheduling : public EngineTest {
protected:
    // Both parameters are taken by value because the routine lives on after the call, when a
    // reference to a temporary would dangle.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        trace += note;
    }

    Routine Outer() {
        trace += "<";
        co_await NoteAfter(Seconds(1), "inner");
        co_await Until([this] { return isOpen; });
        trace += ">";
    }

    Routine Failing() {
        co_await NextFrame();
        throw std::runtime_error("broken");
    }

    Routine CallingFailing() {
        co_await Failing();
        trace += "went on";
    }

    std::function<void()> Noting(std::string note) {
        return [this, note] { trace += note; };
    }

    // The owner is made from the object, so the object has to be declared first.
    const Ref<SceneObject> object = SceneObject::Create("Owner");
    const Ref<Component> owner = object->AddComponent<Component>();
    std::string trace;
    bool isOpen = false;
};

TEST_F(Scheduling, ARoutineRunsAtOnceUpToItsFirstWaitAndCanNest) {
    const auto routine = owner->StartRoutine(Outer());
    Step(54);
    EXPECT_EQ(trace, "<");
    Step();
    // The note falls exactly in the 55th step. Until then holds the routine for as long as isOpen
    // is false.
    EXPECT_EQ(trace, "<inner");
    isOpen = true;
    Step();
    EXPECT_EQ(trace, "<inner>");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Scheduling, DeactivationStopsRoutinesForGoodButNotCallsOrTweens) {
    owner->StartRoutine(NoteAfter(Seconds(0.1f), "routine "));
    owner->CallLater("Call", 0.2f, Noting("call "));
    Tween::Move(object->GetTransform(), {1, 0}, 0.3f).OnComplete(Noting("tween "));
    object->SetActive(false);
    // Reactivating does not bring the stopped routine back. The one started afterwards survives,
    // since disabling the component is not the same as deactivating its object.
    object->SetActive(true);
    owner->StartRoutine(NoteAfter(Seconds(0.1f), "disabled "));
    owner->SetEnabled(false);
    RunFor(0.15f);

    object->SetActive(false);
    // The trace never shows Outer's "<", so a routine's body must not begin when it is called, but
    // only once StartRoutine has accepted it.
    owner->StartRoutine(Outer());
    ExpectError("inactive object 'Owner'");
    RunFor(1);
    EXPECT_EQ(trace, "disabled call tween ");
}

TEST_F(Scheduling, NothingRunsAfterItsOwnerIsGone) {
    // All four are due at the same moment. The one that destroys the object was added first, and
    // the rest must then stay silent.
    owner->CallLater("Destroy", 0.1f, [&] { object->DestroyNow(); });
    owner->CallLater("Call", 0.1f, Noting("call"));
    owner->StartRoutine(NoteAfter(Seconds(0.1f), "routine"));
    Tween::Scale(object->GetTransform(), {2, 2}, 0.1f).OnComplete(Noting("tween"));
    RunFor(1);
    EXPECT_EQ(trace, "");
}

TEST_F(Scheduling, APausedRoutineKeepsTheRestOfItsWait) {
    auto routine = owner->StartRoutine(NoteAfter(Seconds(1), "done"));
    RunFor(0.6f);
    // 0.6 of the second has passed and 0.4 remains. The 5 seconds of pause do not count, 0.3 more
    // is still too short, and the last 0.2 completes it.
    routine.Pause();
    RunFor(5);
    routine.Resume();
    RunFor(0.3f);
    EXPECT_EQ(trace, "");
    RunFor(0.2f);
    EXPECT_EQ(trace, "done");
}

TEST_F(Scheduling, AnExceptionEndsTheWholeRoutineAndIsLoggedOnce) {
    owner->StartRoutine(CallingFailing());
    owner->StartRoutine(NoteAfter(NextFrame(), "other"));
    Step(3);
    ExpectError("broken");
    // The exception passes from the inner routine through the one awaiting it, so "went on" is
    // never written, while the unrelated routine is unaffected.
    EXPECT_EQ(trace, "other");
}

TEST_F(Scheduling, StoppedTimeHoldsEverythingButRealTimeWork) {
    Time::SetScale(0);
    owner->CallLater("Call", 0.1f, Noting("call "));
    owner->StartRoutine(NoteAfter(Seconds(0.1f), "game "));
    owner->StartRoutine(NoteAfter(NextPhysicsStep(), "step "));
    owner->StartRoutine(NoteAfter(RealSeconds(0.1f), "real "));
    Tween::Rotate(object->GetTransform(), 90, 0.2f).InRealTime().OnComplete(Noting("tween "));
    RunFor(1);
    EXPECT_EQ(trace, "real tween ");

    Time::SetScale(1);
    RunFor(0.2f);
    // Held work resumes with its full wait ahead of it. The physics step comes first, and of the
    // two due after 0.1 the call precedes the routine.
    EXPECT_EQ(trace, "real tween step call game ");
}

TEST_F(Scheduling, DelayedCallsStackRepeatAndAreCancelledByName) {
    owner->CallLater("Once", 0.1f, Noting("a"));
    // A second call of the same name does not replace the first; cancelling by name removes them
    // all.
    owner->CallLater("Once", 0.3f, Noting("b"));
    owner->CallLater("Dropped", 0.1f, Noting("x"));
    owner->CallLater("Dropped", 0.2f, Noting("y"));
    owner->CallRepeating("Tick", 0.2f, 0.2f, [&] {
        trace += ".";
        // Notes arrive at 0.1, 0.2, 0.3, 0.4 and 0.6 seconds, so the third dot is the fifth
        // character. The call then cancels itself while it is running.
        if (trace.size() == 5) owner->CancelCalls("Tick");
    });
    owner->CancelCalls("Dropped");
    EXPECT_TRUE(owner->IsCallPending("Once"));
    RunFor(2);
    EXPECT_EQ(trace, "a.b..");
    EXPECT_FALSE(owner->IsCallPending("Once"));
}

TEST_F(Scheduling, AStallIsNotALeap) {
    runtime->Step(30);
    EXPECT_FLOAT_EQ(Time::Delta(), Time::LONGEST_FRAME);
}

TEST_F(Scheduling, ATweenWaitsLoopsAndEndsExactly) {
    float value = -1;
    Tween::Value(*owner, 10.0f, 20.0f, 1, [&](float v) { value = v; })
        .Eased(Ease::Linear)
        .Delayed(1)
        .Looped(2, Tween::Loop::Yoyo)
        .OnComplete(Noting("done"));
    // Samples at 0.6, 1.2, 1.8, 2.4, 3.0 and 3.6 seconds. The value is left alone during the
    // delay, the way out shows 12 and 18, the way back 16 after 0.4 of it, and the end is 10
    // again.
    for (const float expected : {-1.0f, 12.0f, 18.0f, 16.0f, 10.0f, 10.0f}) {
        RunFor(0.6f);
        EXPECT_NEAR(value, expected, 1e-3f);
    }
    EXPECT_EQ(value, 10);
    EXPECT_EQ(trace, "done");
}

TEST_F(Scheduling, AKilledTweenStaysPutAndNeverCompletes) {
    const Tween tween = Tween::Move(object->GetTransform(), {10, 0}, 1).Eased(Ease::Linear).OnComplete(Noting("done"));
    RunFor(0.4f);
    tween.Kill();
    RunFor(1);
    EXPECT_NEAR(object->GetTransform().Position().x, 4, 1e-3f);
    EXPECT_EQ(trace, "");
}

TEST(Easing, EveryCurveRunsFromStartToEndWithoutAJump) {
    for (const auto& [name, ease] : EnumNames(Ease{})) {
        // Hold is exempt from the check. For the others 0.02 per thousandth allows a slope of up
        // to 20, and curves added to the enum later are covered by themselves.
        if (ease == Ease::Hold) continue;
        for (int i = 0; i < 1000; ++i)
            ASSERT_NEAR(Evaluate(ease, i / 1000.0f), Evaluate(ease, (i + 1) / 1000.0f), 0.02f) << name << " at " << i;
    }
}

}  // namespace
