/*
 * Exercises the stack of close actions behind the back key, and what hiding, destroying, clearing,
 * scene loads and blocked input do to its entries. Press sends key events through the input
 * system, so it is subject to the switches that block input, whereas InvokeBack bypasses them.
 * Actions append to `trace` in the order they run, and StackCount tells which entries remain.
 */
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "engine/platform/Input.h"
#include "engine/ui/UiInput.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

class BackKey : public EngineTest {
protected:
    BackKey()
        : EngineTest(
              ComponentTypes().Add<ApplicationHandler>("ApplicationHandler").Add<GameEventSysten>("GameEventSysten")) {
        WriteContent("scenes/Empty", "{}");
        managers = Spawn("ApplicationHandler: {}\nGameEventSysten: {}");
        // The handler has to outlive the single scene load made in one of the tests, or later
        // presses would find nobody listening.
        managers->KeepAcrossScenes();
        Step();
    }

    // The key goes down in one step and up in the next, so that each call counts as a new press.
    void Press(Key key = Key::Escape) {
        GetSystem<Input>().Push(KeyEvent{key, true});
        Step();
        GetSystem<Input>().Push(KeyEvent{key, false});
        Step();
    }

    /// A screen whose close action writes its name into `trace`.
    Ref<SceneObject> Screen(const std::string& name, bool shown = true) {
        auto screen = SceneObject::Create(name);
        screen->SetActive(shown);
        // The name is captured by value because the action outlives this call. Passing the screen
        // ties the entry to it, which lets a hidden or destroyed screen be skipped.
        ApplicationHandler::AddBackPressListenner([this, name] { trace += name + " "; }, *screen);
        return screen;
    }

    Ref<SceneObject> managers;
    std::string trace;
};

TEST_F(BackKey, ClosesTheNewestShownScreenAndNeverPopsTheOldest) {
    Screen("Quit");
    Screen("Settings");
    Press();
    EXPECT_EQ(trace, "Settings ");
    // Settings was popped by the first press. Quit is now the bottom entry, so it runs on both of
    // these presses and stays on the stack.
    Press();
    Press();
    EXPECT_EQ(trace, "Settings Quit Quit ");
    EXPECT_EQ(ApplicationHandler::StackCount(), 1);
}

TEST_F(BackKey, DropsTheEntriesOfHiddenOrDestroyedScreensOnTheWayDown) {
    Screen("Quit");
    Screen("A", false);
    Screen("B")->DestroyNow();
    Screen("C");
    // The stack holds Quit, A, B and C. This press runs and pops C, leaving 3; the next one drops
    // B and A on its way to Quit, leaving 1.
    Press();
    EXPECT_EQ(trace, "C ");
    EXPECT_EQ(ApplicationHandler::StackCount(), 3) << "skipped entries wait for a press to reach them";
    Press();
    EXPECT_EQ(trace, "C Quit ");
    EXPECT_EQ(ApplicationHandler::StackCount(), 1);
}

TEST_F(BackKey, SomethingOverEveryScreenKeepsItsEntryWhileTheScreensBeneathClearTheirs) {
    const auto ad = SceneObject::Create("Ad");
    ad->KeepAcrossScenes();
    ApplicationHandler::AddOverEveryScreen([this] { trace += "Ad "; }, *ad);
    Screen("Pause");
    ApplicationHandler::ClearStack();  // a result screen opens under the ad
    Screen("Result", true);
    ApplicationHandler::ClearStack();
    EXPECT_EQ(ApplicationHandler::StackCount(), 1);
    Press();
    EXPECT_EQ(trace, "Ad ");
    // While the ad was shown, two clears removed Pause and Result but spared its entry. Hidden, it
    // loses that protection at the next clear.
    ad->SetActive(false);
    ApplicationHandler::ClearStack();
    EXPECT_EQ(ApplicationHandler::StackCount(), 0) << "once it is gone, so is its entry";
}

TEST_F(BackKey, AHiddenBottomScreenRunsNothingAndAnEmptyStackIsFine) {
    // The first press meets an empty stack, the second a bottom entry whose screen is hidden.
    Press();
    Screen("Quit", false);
    Press();
    EXPECT_EQ(trace, "");
}

TEST_F(BackKey, TheSameActionPushedTwiceNeedsTwoPresses) {
    Screen("Quit");
    const auto panel = SceneObject::Create("Panel");
    const auto close = [this] { trace += "Panel "; };
    // Entries are not merged even when the action and the screen are the same, so Panel runs twice
    // before Quit is reached.
    ApplicationHandler::AddBackPressListenner(close, *panel);
    ApplicationHandler::AddBackPressListenner(close, *panel);
    Press();
    Press();
    Press();
    EXPECT_EQ(trace, "Panel Panel Quit ");
}

TEST_F(BackKey, IsNotHeardWhileInputIsOffButTheOnScreenBackButtonStillWorks) {
    Screen("Quit");
    // One switch turns off both the UI input and the permission to go back.
    GameEventSysten::SetEnable(false);
    EXPECT_FALSE(GetSystem<UiInput>().IsEnabled());
    EXPECT_FALSE(ApplicationHandler::IsAllowBack());
    Press();
    EXPECT_EQ(trace, "");
    ApplicationHandler::InvokeBack();
    EXPECT_EQ(trace, "Quit ");

    // The back key alone can be blocked while buttons work.
    GameEventSysten::SetEnable(true);
    ApplicationHandler::SetIsAllowBack(false);
    Press();
    EXPECT_EQ(trace, "Quit ");
}

TEST_F(BackKey, DisableInTimeBlocksInputForThatLong) {
    Screen("Quit");
    const auto input = GameEventSysten::Instance();
    ASSERT_TRUE(input);
    input->DisableInTime(1);
    RunFor(0.6f);
    // Called at 0.6 seconds, while the first block still has 0.4 to run. Input is off at 0.9 and
    // back on by about 1.1, so the second call does not extend the block to 1.6.
    input->DisableInTime(1);
    RunFor(0.3f);
    Press();
    EXPECT_FALSE(GameEventSysten::Enable());
    EXPECT_EQ(trace, "");

    RunFor(0.2f);
    EXPECT_TRUE(GameEventSysten::Enable()) << "the first switch-on comes at its time";
    Press();
    EXPECT_EQ(trace, "Quit ");
}

TEST_F(BackKey, ASingleLoadEmptiesTheStackAndAnAdditiveOneKeepsIt) {
    // The screen itself survives the loads, so an empty stack afterwards comes from the single
    // load and not from a destroyed screen.
    Screen("Quit")->KeepAcrossScenes();
    Scenes::Load("Empty", LoadMode::Additive);
    Step();
    EXPECT_EQ(ApplicationHandler::StackCount(), 1);
    Scenes::Load("Empty");
    Step();
    EXPECT_EQ(ApplicationHandler::StackCount(), 0);
    Press();
    EXPECT_EQ(trace, "");
}

TEST_F(BackKey, OnlyTheFirstHandlerHearsItsAuthoredKey) {
    // The fixture's handler must go first; otherwise it, and not the one with the authored key,
    // would be the first handler.
    managers->DestroyNow();
    Spawn("ApplicationHandler: {back: J}");
    Spawn("ApplicationHandler: {}");
    Step();
    Screen("Quit");
    Press();
    EXPECT_EQ(trace, "") << "Escape is not the back key here";
    // The bottom entry is never popped, so a second handler answering too would show as "Quit Quit
    // ".
    Press(Key::J);
    EXPECT_EQ(trace, "Quit ") << "one press runs the chain once";

    // A key name that cannot be resolved fails when the object is spawned, not at the first press.
    EXPECT_ANY_THROW(Spawn("ApplicationHandler: {back: Nowhere}"));
}

}  // namespace
