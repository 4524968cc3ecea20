/*
 * Plays the story's teaching stages on flat ground and checks what the player sees: which control
 * buttons are hidden, how the hero walks in, what the master says and when, and whether the
 * tutorial flag is up. StartStory picks and starts a stage; the tests then run game time and read
 * the HUD by scene path. Hidden buttons come back through ShowControlButtonEvent, sent by a
 * trigger that the hero touches or dispatched by the test itself. The flag is static, so the last
 * test moves from stage to stage to see it set and cleared.
 */
#include "StageFixture.h"
#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "data/story/StoryDataManager.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Input.h"
#include "engine/scene/Scenes.h"
#include "hero/HeroComponentManager.h"
#include "online/AdsManager.h"
#include "stage/tutorial/NPCDialogPanel.h"
#include "stage/tutorial/TutorialManager.h"

using namespace Engine;
using XLQ::Gameplay::GameplayController;
using XLQ::Tutorial::TutorialManager;

namespace {

constexpr const char* CONTROLS = "Stage/Hud/Controls/View";
// Names of the children under the controls path. Their order matters, because HiddenButtons joins
// them in this order and the tests compare the whole string.
constexpr const char* BUTTONS[] = {"Jump", "Dash", "Attack", "Darts", "Skill"};

class Tutorial : public StageTest {
protected:
    // Runs before a test starts a stage, so these scenes are in place when one is loaded. Both
    // rows of the level are 51 cells wide: 3 + 48 above, 51 of ground below.
    Tutorial() {
        // Flat ground of our own under every story stage that these tests start.
        WriteContent("levels/Flat", "theme: Bamboo\nrows:\n  - \"  @" + std::string(48, ' ') + "\"\n  - \"" +
                                        std::string(51, '#') + "\"\n");
        for (const char* scene : {"Campaign/Chapter1/Level1", "Campaign/Chapter1/Level2", "Campaign/Chapter1/Level3",
                                  "Campaign/Chapter1/Level4", "Campaign/Chapter2/Level1"})
            WriteContent(std::string("scenes/") + scene, "Level: {Level: {level: Flat}}");
        // An empty scene, used to leave a stage without entering another one.
        WriteContent("scenes/Elsewhere", "{}");
    }

    void StartStory(int chapter, int stage) {
        Config().SetChapterId(chapter);
        Config().SetMissionId(stage);
        StartStage(GameMode::Story);
    }

    // False for an object that does not exist as well as for an inactive one; tests that need to
    // tell the two apart ask Scenes::Find themselves.
    static bool Shown(std::string_view path) {
        const auto object = Scenes::Find(path);
        return object && object->IsActive();
    }
    static bool ButtonShown(std::string_view button) {
        return Shown(std::string(CONTROLS) + "/" + std::string(button));
    }
    // Lists the hidden buttons with single spaces between them, so an empty string means that all
    // five are shown.
    static std::string HiddenButtons() {
        std::string hidden;
        for (const char* button : BUTTONS)
            if (!ButtonShown(button)) hidden += std::string(hidden.empty() ? "" : " ") + button;
        return hidden;
    }
    static float HeroX() { return GameplayController::hero->Transform().Position().x; }
};

TEST_F(Tutorial, EachTeachingStageHidesWhatItHasYetToTeach) {
    const struct {
        GameMode mode;
        int chapter, stage;
        bool passed;
        const char* hidden;
        bool teaching;
    } cases[] = {
        {GameMode::Story, 1, 1, false, "Jump Dash Attack Darts Skill", true},
        {GameMode::Story, 1, 2, false, "Attack Darts Skill", true},
        {GameMode::Story, 1, 3, false, "Skill", true},
        {GameMode::Story, 1, 1, true, "", true},
        {GameMode::Story, 1, 2, true, "", true},
        {GameMode::Story, 1, 4, false, "", false},
        {GameMode::Story, 2, 1, false, "", false},
        {GameMode::TestScene, 1, 1, false, "", false},
    };
    for (const auto& c : cases) {
        Config().SetChapterId(c.chapter);
        Config().SetMissionId(c.stage);
        // Recorded before the start, so that the stage already finds itself passed when it decides
        // what to hide.
        if (c.passed) XLQ::Data::DataManager::Instance().StoryDataManager().RecordStagePoint(c.chapter, c.stage, 1);
        StartStage(c.mode);
        RunFor(0.5f);
        const std::string what = std::to_string(c.chapter) + "-" + std::to_string(c.stage) +
                                 (c.passed ? " passed" : "") + (c.mode == GameMode::Story ? "" : " off the story");
        EXPECT_EQ(HiddenButtons(), c.hidden) << what;
        // The flag follows the stage and not the buttons: 1-1 and 1-2 once passed hide nothing and
        // still count as teaching.
        EXPECT_EQ(TutorialManager::IsDoingTutorial(), c.teaching) << what;
        EXPECT_EQ(Shown("Stage/Hud/Controls/View"), !(c.stage == 1 && c.chapter == 1 && !c.passed && c.teaching))
            << what << ": only the first visit of 1-1 hides the whole controls";
        Restart();
    }
}

TEST_F(Tutorial, TheFirstStageWalksTheHeroInAndTheMasterSpeaks) {
    StartStory(1, 1);
    ASSERT_TRUE(GameplayController::hero);
    // Times count from the stage scene's start.
    float now = 0.7f;
    // Turns a time on the stage's clock into a wait: the first call, for 1.7 s, runs 1 s because
    // 0.7 s have already gone by. Times must therefore not go backwards.
    const auto runTo = [&](float at) {
        RunFor(at - now);
        now = at;
    };
    runTo(1.7f);
    EXPECT_NEAR(HeroX(), 0, 0.05f) << "he stands a moment first";
    EXPECT_FALSE(Shown(CONTROLS));

    runTo(2.7f);
    EXPECT_GT(HeroX(), 1) << "he walks right by himself";
    // Pressed in the middle of the walk and released later, to show that neither the press nor the
    // release reaches the hero while he is being led.
    GetSystem<Input>().Push(KeyEvent{Key::A, true});
    runTo(3.7f);
    const float walking = HeroX();
    EXPECT_GT(walking, 7) << "a key held against him does not turn him";
    EXPECT_FALSE(Shown(CONTROLS)) << "no control shows while he walks";
    GetSystem<Input>().Push(KeyEvent{Key::A, false});
    runTo(6.0f);
    EXPECT_GT(HeroX(), walking + 10) << "nor does its release stop him";

    // The walk ends between 6.0 and 6.8 s. The place noted here is compared half a second later to
    // see that he has really stopped.
    runTo(6.8f);
    const float stopped = HeroX();
    EXPECT_GT(stopped, 20);
    EXPECT_TRUE(Shown(CONTROLS));
    // Showing the controls as a whole does not bring back single buttons; those are hidden one by
    // one.
    EXPECT_EQ(HiddenButtons(), "Jump Dash Attack Darts Skill") << "the buttons wait for the level";
    runTo(7.3f);
    EXPECT_NEAR(HeroX(), stopped, 0.3f) << "he stops where the walk ends";

    // The master's lines, each at its time; the talk ends 18 s after the walk.
    const struct {
        float at;
        const char* says;
    } lines[] = {{8, "Veyko"},      {9.25f, ""}, {10, "Warlord"},   {13, ""},         {14, "first steps"},
                 {17, "hard road"}, {20, ""},    {21, "Take care"}, {23, "Good luck"}};
    // An empty text in the table stands for a pause in the talk, when the panel is still open but
    // has nothing written on it.
    for (const auto& [at, says] : lines) {
        runTo(at);
        const auto panel = Scenes::FindComponent<TutorialManager>()->NpcDialogPanel();
        ASSERT_TRUE(panel) << "at " << at;
        EXPECT_TRUE(panel->Owner().IsActive()) << "at " << at;
        // The pauses need their own check, because a search for an empty string succeeds in any
        // text and would prove nothing.
        if (*says)
            EXPECT_NE(panel->Dialog().find(says), std::string::npos) << "at " << at << ": " << panel->Dialog();
        else
            EXPECT_EQ(panel->Dialog(), "") << "at " << at;
    }
    // The walk ended before 6.8 s and the talk lasts 18 s more, so by 25 s the panel has been put
    // away.
    runTo(25);
    EXPECT_FALSE(Scenes::FindComponent<TutorialManager>()->NpcDialogPanel()->Owner().IsActive())
        << "the master falls silent";
}

TEST_F(Tutorial, TheMasterGreetsTheHeroThePlayerBrought) {
    StartStory(1, 1);
    // Changed after the stage has started but before the first line is spoken, so the greeting
    // must take the name from the hero set at that moment and not from one noted at the start.
    Config().SetPlayerHeroAttributeSet(XLQ::Data::DataManager::Instance().GetPlayerHeroAttributeSet(1));
    RunFor(7.5f);
    const auto panel = Scenes::FindComponent<TutorialManager>()->NpcDialogPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->Dialog(), "Kata. You have come at last.");
}

TEST_F(Tutorial, ATriggerHandsOutItsButtonOnceAndEachButtonOnlyByItsName) {
    StartStory(1, 2);
    ASSERT_TRUE(GameplayController::hero);
    const auto gate = Spawn(
        "layer: HeroSensor\nShowControlButtonTrigger: {btnControl: Darts}\n"
        "BoxCollider: {size: [0.6, 6], offset: [0, 3], trigger: true}");
    int heard = 0;
    GameEvent::EventDispatcher::Instance().AddListener<ShowControlButtonEvent>(
        this, [&](const ShowControlButtonEvent& event) { heard += event.BtnControl() == ButtonControl::Darts; });
    // The box is 0.6 wide, so at 2 units its near edge is still 1.7 away from the hero's position
    // and the wait must pass without a contact.
    gate->GetTransform().SetPosition(GameplayController::hero->Transform().Position() + Vec2(2, 0));
    RunFor(1.0f);
    EXPECT_FALSE(ButtonShown("Darts")) << "nothing yet touched it";

    // Brings the gate to the hero instead of walking him to it, so the moment of contact is known.
    gate->GetTransform().SetPosition(GameplayController::hero->Transform().Position());
    RunFor(0.2f);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(HiddenButtons(), "Attack Skill") << "only the darts came back";
    // Asks for the gate's own switch, since it is the gate that turns itself off after the
    // contact.
    EXPECT_FALSE(gate->IsActiveSelf()) << "it speaks once a stage";
    const std::string ring = std::string(CONTROLS) + "/Darts/Reveal";
    EXPECT_TRUE(Shown(ring)) << "a ring swells out of the new button";
    RunFor(1.0f);
    // Asks for the object itself and not for Shown: the ring has to be removed, not merely hidden.
    EXPECT_FALSE(Scenes::Find(ring)) << "and is gone once it has faded";

    // Switched on again on top of the hero, and followed by a direct event for the same button:
    // neither may hide the darts or bring back another button.
    gate->SetActive(true);
    RunFor(0.2f);
    GameEvent::EventDispatcher::Instance().Dispatch(ShowControlButtonEvent(ButtonControl::Darts));
    EXPECT_EQ(HiddenButtons(), "Attack Skill") << "a button already shown stays so";
    // Sent without a trigger, which shows that the event alone is enough to bring a button back.
    GameEvent::EventDispatcher::Instance().Dispatch(ShowControlButtonEvent(ButtonControl::Attack));
    EXPECT_EQ(HiddenButtons(), "Skill");
}

TEST_F(Tutorial, TheFlagEndsWithItsStageSoThatLaterCheckpointsOfferTheirHealAgain) {
    // Written before the AdsManager is made, so that it starts with the short load time.
    DataFolder::Write("settings.yaml", "adLoadSeconds: 0.5");
    // Kept across scenes because the stage starts below load new ones, and the ads must still be
    // there after them.
    Spawn("AdsManager: {}\nApplicationHandler: {}")->KeepAcrossScenes();
    StartStory(1, 3);
    EXPECT_TRUE(TutorialManager::IsDoingTutorial());
    // A video must be ready at this point, or the refusal on the next check could come from a
    // missing ad and not from the tutorial.
    ASSERT_TRUE(AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS));
    EXPECT_FALSE(Controller().IsCheckPointVideoAvailable(0)) << "no heal video while the tutorial runs";
    Scenes::Load("Elsewhere");
    RunFor(0.1f);
    EXPECT_FALSE(TutorialManager::IsDoingTutorial()) << "leaving the stage ends the tutorial";

    StartStory(1, 1);
    EXPECT_TRUE(TutorialManager::IsDoingTutorial());
    // Goes from one stage to another without the empty scene between them, so the flag set by 1-1
    // must be down once 1-4 is running.
    StartStory(1, 4);
    EXPECT_FALSE(TutorialManager::IsDoingTutorial()) << "the next stage, straight from the last, teaches nothing";
    EXPECT_TRUE(Controller().IsCheckPointVideoAvailable(0)) << "its checkpoints offer the heal video again";

    // A stage that ends while the bus listens no more must not reach the destroyed manager.
    StartStory(1, 2);
    Scenes::Load("Elsewhere");
    RunFor(0.1f);
    // No expectation follows: the test passes by getting through this call, which a listener left
    // behind by the manager could break.
    GameEvent::EventDispatcher::Instance().Dispatch(ShowControlButtonEvent(ButtonControl::Attack));
}

}  // namespace
