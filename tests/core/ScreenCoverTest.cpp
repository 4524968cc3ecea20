/*
 * Tests the overlay that lies above every scene: toasts, notices, questions, the loading and busy
 * covers, and the rewards panel. Calls go through the static functions of ScreenCover, and results
 * are read from the texts on screen, from the active state of named children and from the actions
 * that were run. The back key passes through the real input system, so the tests also cover how
 * open covers, the busy cover and the key handler work together. Most timing checks sit just
 * before and just after the moment of change.
 */
#include "core/covers/ScreenCover.h"

#include <gmock/gmock.h>

#include "core/covers/ClaimRewardsCover.h"
#include "core/covers/ConfirmCover.h"
#include "core/covers/LoadingCover.h"
#include "core/covers/NotifyCover.h"
#include "core/covers/ProcessCover.h"
#include "core/covers/ToastMessage.h"
#include "core/input/ApplicationHandler.h"
#include "core/input/GameEventSysten.h"
#include "core/sound/SfxUIButtonPlayer.h"
#include "core/widgets/AssetSlotView.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiProbe.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "engine/ui/Visibility.h"
#include "support/EngineTest.h"

using namespace Engine;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using XLQ::Data::AssetStruct;

namespace {

// Registers the component classes under the names that content text uses for them. The scene
// written by the fixture depends on the entries for ApplicationHandler and GameEventSysten.
ComponentTypes CoverTypes() {
    ComponentTypes types;
    types.Add<Button>("Button").Add<Canvas>("Canvas").Add<ColumnLayout>("ColumnLayout");
    types.Add<GridLayout>("GridLayout").Add<RowLayout>("RowLayout").Add<UiGroup>("UiGroup");
    types.Add<UiImage>("UiImage").Add<UiRect>("UiRect").Add<UiText>("UiText").Add<Visibility>("Visibility");
    types.Add<ParticleEmitter>("ParticleEmitter");
    types.Add<ApplicationHandler>("ApplicationHandler").Add<GameEventSysten>("GameEventSysten");
    types.Add<XLQ::UI::AssetSlotView>("AssetSlotView");
    types.Add<UI::ScreenCover::ClaimRewardsCover>("ClaimRewardsCover");
    types.Add<UI::ScreenCover::ConfirmCover>("ConfirmCover").Add<UI::ScreenCover::LoadingCover>("LoadingCover");
    types.Add<UI::ScreenCover::NotifyCover>("NotifyCover").Add<UI::ScreenCover::ProcessCover>("ProcessCover");
    types.Add<ScreenCover>("ScreenCover").Add<UI::ScreenCover::ToastMessage>("ToastMessage");
    types.Add<SfxUIButtonPlayer>("SfxUIButtonPlayer");
    return types;
}

/// The game's own overlay over a scene that holds the back-key handler, as the persistent managers do.
class Covers : public EngineTest {
protected:
    Covers() : EngineTest(CoverTypes()) {
        WriteContent("scenes/Desk", "Managers: {ApplicationHandler: {}, GameEventSysten: {}}");
        Scenes::Load("Desk");
        Step();
    }

    // Matches any part of a visible text, so a phrase is enough and the full wording need not be
    // repeated.
    static bool Shows(std::string_view text) {
        const auto texts = UiProbe::VisibleTexts();
        return std::ranges::any_of(texts, [&](const std::string& shown) { return shown.find(text) != shown.npos; });
    }
    // The name is a path below the overlay's root, such as "Rewards/Panel/Row".
    static Ref<SceneObject> Cover(std::string_view name) { return ScreenCover::Instance()->Owner().Find(name); }

    void PressBack() {
        // Press and release are both queued before the step, so the key is not left held down for
        // the next call.
        GetSystem<Input>().Push(KeyEvent{Key::Escape, true});
        GetSystem<Input>().Push(KeyEvent{Key::Escape, false});
        Step();
    }

    std::vector<std::string> heard;
    ScreenCover::Action Note(std::string what) {
        // The action writes to this fixture's list when it runs, not when it is made, so the list
        // shows the order in which covers called back.
        return [this, what] { heard.push_back(what); };
    }
};

TEST_F(Covers, AToastShowsForTwoSecondsAndANewOneCutsItOff) {
    ScreenCover::ShowToast("first");
    RunFor(0.5f);
    EXPECT_TRUE(Shows("first"));

    ScreenCover::ShowToast("second");
    Step();
    EXPECT_FALSE(Shows("first"));
    // By now 2.6 s have passed since the first toast. That the second is still up shows that it
    // got its own full time instead of the rest of the first one's.
    RunFor(2.1f);
    EXPECT_TRUE(Shows("second"));
    RunFor(0.15f);
    EXPECT_FALSE(Cover("Toast")->IsActiveSelf());
}

TEST_F(Covers, CoversKeepTheirTimeWhileTheGameIsPaused) {
    // Stops scaled time, so the covers can only finish if they count unscaled time. The two runs
    // add up to 10.3 s, past the ten-second limit of the busy cover.
    Time::SetScale(0);
    ScreenCover::ShowToast("paused");
    ScreenCover::EnableProcessCover(true);
    RunFor(2.3f);
    EXPECT_FALSE(Cover("Toast")->IsActiveSelf());
    RunFor(8);
    EXPECT_FALSE(Cover("Busy")->IsActiveSelf());
}

TEST_F(Covers, TheBackKeyAnswersANoticeOrAQuestionAsItsCloseButtonDoes) {
    ScreenCover::ShowNotify("Closed", "The shrine sleeps.", Note("okay"));
    EXPECT_TRUE(Shows("The shrine sleeps."));
    PressBack();
    EXPECT_FALSE(Shows("The shrine sleeps."));

    // A second question takes the place of the first, with its actions.
    ScreenCover::ShowConfirm("Light it?", "first", Note("first yes"), Note("first no"));
    ScreenCover::ShowConfirm("Light it?", "second", Note("yes"), Note("no"));
    EXPECT_TRUE(Shows("second"));
    // Only "no" may be added here; "first no" would mean that the replaced question kept its
    // actions.
    PressBack();
    ScreenCover::ShowConfirm("Light it?", "third", Note("yes"), nullptr);
    // Accepts through the button's handler, not the back key, so the key handler is not the one
    // that closes this question.
    Cover("Confirm")->GetComponent<UI::ScreenCover::ConfirmCover>()->OnAccept();
    EXPECT_FALSE(Shows("third"));

    // The entry of the question that was accepted is passed over, and an empty action is no fault.
    ScreenCover::ShowConfirm("Light it?", "fourth", nullptr, nullptr);
    // One question is open but the key is pressed twice, so the list below also proves that the
    // spare press does not run an earlier action again.
    PressBack();
    PressBack();
    EXPECT_THAT(heard, ElementsAre("okay", "no", "yes"));
    EXPECT_FALSE(Shows("fourth"));
}

TEST_F(Covers, TheLoadingCoverRunsItsActionAfterTheWaitAndStaysUnlessToldToGo) {
    const struct {
        float fakeTime;
        bool autoFadeOut;
        float actionAfter;  ///< Seconds after the fade-in.
    } cases[] = {{-1, true, 0}, {2, false, 2}};
    for (const auto& [fakeTime, autoFadeOut, actionAfter] : cases) {
        heard.clear();
        ScreenCover::ShowLoading(true, Note("loaded"), fakeTime, autoFadeOut);
        // The fade-in takes 0.1 s, and the checks stand 0.05 s either side of the action: at 0.05
        // s and 0.15 s in the first case, at 2.05 s and 2.15 s in the second.
        RunFor(0.1f + actionAfter - 0.05f);
        EXPECT_THAT(heard, ElementsAre()) << fakeTime;
        RunFor(0.1f);
        EXPECT_THAT(heard, ElementsAre("loaded")) << fakeTime;
        RunFor(0.3f);
        EXPECT_EQ(Cover("Loading")->IsActiveSelf(), !autoFadeOut) << fakeTime;
    }
    // The last case left the cover up, so this also shows that a load without a cover ends with it
    // hidden. The list is not cleared, which is why "loaded" still stands first.
    ScreenCover::ShowLoading(false, Note("hidden"));
    RunFor(0.15f);
    EXPECT_THAT(heard, ElementsAre("loaded", "hidden"));
    EXPECT_FALSE(Cover("Loading")->IsActiveSelf());
}

TEST_F(Covers, TheLoadingCoverShowsThePictureAndTipOfThePlace) {
    // The kind of place is set before the cover is shown, so that its picture and tip are the ones
    // that appear.
    ScreenCover::Instance()->SetLoadingTextureType(LoadingContentType::Tower);
    ScreenCover::ShowLoading(true);
    RunFor(0.2f);
    EXPECT_TRUE(Shows("Every fifth floor has a guardian"));
}

TEST_F(Covers, TheBusyCoverCountsItsDotsAndHoldsBackInputForTenSecondsAtMost) {
    // Opens a notice first to give the back key something to close, which makes it visible whether
    // the key was held back.
    ScreenCover::ShowNotify("Behind", "the busy cover", nullptr);
    ScreenCover::EnableProcessCover(true);
    std::vector<std::string> messages;
    // One sample per second: the dots run 0, 1, 2, 3 and start over, so the fifth sample equals
    // the first and the sixth the second.
    for (int second = 0; second < 6; ++second) {
        RunFor(1);
        messages.push_back(Cover("Busy/Bubble/Message")->GetComponent<UiText>()->Text());
    }
    const std::string wait = "Please wait a second";
    EXPECT_THAT(messages, ElementsAre(wait, wait + ".", wait + "..", wait + "...", wait, wait + "."));
    EXPECT_FALSE(GameEventSysten::Enable());
    PressBack();
    EXPECT_TRUE(Shows("the busy cover")) << "the back key is held back too";

    // Together with the six seconds above this passes the ten-second limit, after which the cover
    // goes away by itself and input is let through again.
    RunFor(4.1f);
    EXPECT_FALSE(Cover("Busy")->IsActiveSelf());
    EXPECT_TRUE(GameEventSysten::Enable());
    PressBack();
    EXPECT_FALSE(Shows("the busy cover"));
}

TEST_F(Covers, TheRewardsPanelShowsOnlyTheLatestRewardsAndGivesItsSlotsBack) {
    const std::vector<AssetStruct> first{{AssetType::Asset, 1, 12500}, {AssetType::Gear, 3101, 1}};
    // The second argument selects the heading for rewards that are only on offer; the later call
    // leaves it out and gets the heading for a claim.
    ScreenCover::ShowClaimRewardsPanel(first, true);
    Step();
    EXPECT_TRUE(Shows("可获取"));
    EXPECT_TRUE(Shows("12,500"));

    // Shown without closing the panel first, so the two slots of the first call have to be cleared
    // by the new call itself.
    ScreenCover::ShowClaimRewardsPanel({{AssetType::Item, 7, 3}});
    Step();
    EXPECT_TRUE(Shows("祝贺"));
    EXPECT_FALSE(Shows("12,500")) << "the slots of an earlier show went back to the pool";
    SceneObject& row = *Cover("Rewards/Panel/Row");
    EXPECT_EQ(row.GetComponentsInChildren<XLQ::UI::AssetSlotView>().size(), 1u);

    // Keeps hold of one slot over the closing. The row ends up empty, but the slot is parked and
    // not destroyed, so it can be changed below.
    const auto lent = row.GetComponentInChildren<XLQ::UI::AssetSlotView>();
    PressBack();
    EXPECT_FALSE(Cover("Rewards")->IsActiveSelf());
    EXPECT_EQ(row.ChildCount(), 0);

    // Another screen borrows a slot, leaves it marked and gives it back.
    bool clicked = false;
    // A callback and a highlight are state that a borrower may leave behind; the next show has to
    // clear both before the slot is used again.
    lent->OnClickCallBack = [&] { clicked = true; };
    lent->EnableHighlight(true);
    ScreenCover::ShowClaimRewardsPanel(first);
    EXPECT_EQ(row.ChildCount(), 2) << "the parked slots serve again";
    Step();
    // Raising the click through the button tests the whole path a real press would take, so a
    // callback that survived would set the flag.
    lent->GetComponent<Button>()->onClick.Raise();
    EXPECT_FALSE(clicked);
    EXPECT_FALSE(lent->Owner().Find("Highlight")->IsActiveSelf());
}

TEST_F(Covers, ALongRowOfRewardsShrinksToStayInsideThePanel) {
    ScreenCover::ShowClaimRewardsPanel(std::vector<AssetStruct>(12, {AssetType::Asset, 1, 100}));
    Step();
    // Read after the step, when the layout has placed the slots.
    const Rect panel = Cover("Rewards/Panel")->GetComponent<UiRect>()->Bounds();
    for (const auto& slot : Cover("Rewards/Panel/Row")->GetComponentsInChildren<UiRect>()) {
        const Rect bounds = slot->Bounds();
        EXPECT_GE(bounds.min.x, panel.min.x);
        EXPECT_LE(bounds.max.x, panel.max.x);
    }
    // A single reward fits without shrinking, so the scale must return to 1 and not keep the value
    // from the long row.
    ScreenCover::ShowClaimRewardsPanel({{AssetType::Asset, 1, 100}});
    Step();
    EXPECT_EQ(Cover("Rewards/Panel/Row")->GetTransform().LocalScale(), Vec2(1));
}

TEST_F(Covers, ARealClaimCelebratesEvenWithoutRewards) {
    ScreenCover::ShowClaimRewardsPanel(std::vector<AssetStruct>{});
    Step();
    EXPECT_TRUE(Cover("Rewards/Panel/Sparks")->GetComponent<ParticleEmitter>()->IsPlaying());
    EXPECT_TRUE(Shows("领取"));
}

TEST_F(Covers, WithoutItsTemplateNothingShowsAndAnErrorSaysWhy) {
    // Builds the runtime again with the test's own folder as its one content folder. That folder
    // holds just the Desk scene, so the overlay's template cannot be found.
    auto options = runtime->Options();
    options.contentFolders = {folder / "content"};
    runtime.emplace(std::move(options));

    ScreenCover::ShowToast("lost");
    // Each access reports the error anew, so it is expected once after the toast and once after
    // Instance().
    ExpectError("screen cover's template");
    EXPECT_FALSE(ScreenCover::Instance());
    ExpectError("screen cover's template");
}

}  // namespace
