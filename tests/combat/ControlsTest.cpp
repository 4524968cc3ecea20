/*
 * Feeds key and pointer events to the controls of a running stage and compares the commands they
 * raise, in order. PlayerControls registers a listener for each command, which appends a word to a
 * list; Keys and Pointer push events and step the stage, and Take returns the list and empties it.
 * Events pushed before the same step count as one frame, and several tests turn on that. StoryWin
 * repeats the setup in story mode, and the last test listens to a joystick of its own.
 */
#include "combat/input/HoldButton.h"
#include "combat/input/InputManager.h"
#include "combat/input/KeyboardInput.h"
#include "combat/input/SimpleJoystick.h"
#include "combat/input/TouchInput.h"
#include "data/story/StoryDataManager.h"
#include "engine/platform/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/UiInput.h"
#include "engine/ui/UiRect.h"
#include "stage/StageFixture.h"

using namespace Engine;
using XLQ::Combat::InputManager;

namespace {

/// The real stage with its HUD controls, and a note of every command that reaches the hero's side.
class PlayerControls : public StageTest {
protected:
    explicit PlayerControls(GameMode mode = GameMode::TestScene) {
        // The level and the earlier win have to be in place before StartStage, as the stage is set
        // up from them.
        WriteContent("scenes/Campaign/Chapter1/Level1", "{}");
        // Won before, so that the tutorial neither hides the controls nor walks the hero in.
        XLQ::Data::DataManager::Instance().StoryDataManager().RecordStagePoint(1, 1, 1);
        StartStage(mode);
        hub = GameplayManagerRoot().GetComponentInChildren<InputManager>(true);
        Listen(*hub);
    }

    static SceneObject& GameplayManagerRoot() { return XLQ::Gameplay::GameplayManager::Instance()->Owner(); }

    void Listen(InputManager& manager) {
        const auto note = [this](std::string command) {
            // The command is captured by value because the handler outlives the call that made it.
            return Handler<>(this, [=, this] { heard.push_back(command); });
        };
        manager.AddCmdMoveLeftListener(note("left"));
        manager.AddCmdMoveRightListener(note("right"));
        manager.AddCmdStopMoveListener(note("stop"));
        manager.AddCmdJumpListener(note("jump"));
        manager.AddCmdAttackListener(note("attack"));
        manager.AddCmdDartsListener(note("darts"));
        manager.AddCmdDashListener(note("dash"));
        manager.AddCmdToolListener(note("tool"));
        manager.AddCmdAiModeListener(note("ai"));
        manager.AddCmdSkillListener(
            Handler<int>(this, [this](int index) { heard.push_back("skill" + std::to_string(index)); }));
    }

    void Keys(std::initializer_list<std::pair<Key, bool>> keys) {
        // All pairs go in before the single step, so one call is one frame; presses meant for
        // different frames need separate calls.
        for (const auto& [key, down] : keys) GetSystem<Input>().Push(KeyEvent{key, down});
        Step();
    }

    // The id tells fingers apart, so one can be held while another taps.
    void Pointer(int id, PointerPhase phase, Vec2 position) {
        GetSystem<Input>().Push(PointerEvent{id, phase, position});
        Step();
    }

    Vec2 CentreOf(std::string_view button) {
        return hub->Owner().Find("View/" + std::string(button))->GetComponent<UiRect>()->Bounds().Center();
    }

    // Emptying the list on the way out makes each check cover only what happened since the last
    // one.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    Ref<InputManager> hub;
    std::vector<std::string> heard;
};

TEST_F(PlayerControls, EachKeyGivesItsCommand) {
    const struct {
        Key key;
        std::vector<std::string> down, up;
    } cases[] = {
        {Key::A, {"left"}, {"stop"}}, {Key::D, {"right"}, {"stop"}}, {Key::J, {"jump"}, {}},   {Key::K, {"attack"}, {}},
        {Key::L, {"darts"}, {}},      {Key::U, {"dash"}, {}},        {Key::I, {"skill0"}, {}}, {Key::Space, {}, {}},
    };
    // Only the two directions command something on release. Space is bound to nothing and has to
    // stay silent both ways.
    for (const auto& [key, down, up] : cases) {
        Keys({{key, true}});
        EXPECT_EQ(Take(), down) << KeyName(key);
        Keys({{key, false}});
        EXPECT_EQ(Take(), up) << KeyName(key);
    }
}

TEST_F(PlayerControls, ADirectionWinsUntilReleasedAndThenTheHeroStops) {
    Keys({{Key::D, true}});
    Keys({{Key::A, true}});
    EXPECT_TRUE(hub->IsInputLeft());
    EXPECT_FALSE(hub->IsInputRight()) << "the newer direction clears the older one";
    // D is still down when A is let go, but the hero stops instead of turning back to the right.
    Keys({{Key::A, false}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"right", "left", "stop"})) << "D held again is no new press";
    EXPECT_FALSE(hub->IsInputLeft());
    EXPECT_FALSE(hub->IsInputRight());

    Keys({{Key::K, true}});
    EXPECT_TRUE(hub->IsInputAttack());
    Keys({{Key::K, false}});
    EXPECT_FALSE(hub->IsInputAttack());
    EXPECT_EQ(Take(), (std::vector<std::string>{"attack"})) << "letting go of attack commands nothing";
}

TEST_F(PlayerControls, OneActionKeyATickAndMovementBesideIt) {
    // The commands do not follow the order of the events: movement is reported first, and of the
    // two action keys only the jump gets through.
    Keys({{Key::K, true}, {Key::J, true}, {Key::D, true}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"right", "jump"}));

    Keys({{Key::D, false}, {Key::K, false}, {Key::J, false}});
    Take();
    // Both keys go down and up inside one frame. Each press is still reported, and neither key
    // stays held afterwards.
    Keys({{Key::K, true}, {Key::K, false}, {Key::A, true}, {Key::A, false}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"left", "stop", "attack"})) << "a tap within one frame is let go too";
    EXPECT_FALSE(hub->IsInputAttack());
    EXPECT_FALSE(hub->IsInputLeft());

    Keys({{Key::K, true}});
    // Attack is released in the very frame in which jump takes the one action, and its held flag
    // must be cleared all the same.
    Keys({{Key::K, false}, {Key::J, true}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"attack", "jump"}));
    EXPECT_FALSE(hub->IsInputAttack()) << "a release in the frame of another action lets go too";
}

TEST_F(PlayerControls, NoKeyActsWhileThePauseHoldsTheGame) {
    // A and K are held when the pause begins, so the test covers releases as well as new presses.
    Keys({{Key::A, true}, {Key::K, true}});
    Take();
    Time::SetScale(0);
    Step();
    // The list includes K, whose release clears the held attack without a command. D adds no
    // "stop", since its press was never taken up.
    for (const Key key : {Key::J, Key::K, Key::L, Key::U, Key::I, Key::D}) {
        Keys({{key, true}});
        Keys({{key, false}});
    }
    Keys({{Key::A, false}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"stop"})) << "only letting go of a held direction gets through";
    EXPECT_FALSE(hub->IsInputAttack());

    Time::SetScale(1);
    Step();
    Keys({{Key::J, true}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"jump"}));
}

TEST_F(PlayerControls, TheOnScreenButtonsActWhileHeld) {
    const Vec2 right = CentreOf("Right"), attack = CentreOf("Attack"), skill = CentreOf("Skill");
    Pointer(1, PointerPhase::Down, right);
    Pointer(2, PointerPhase::Down, attack);
    EXPECT_TRUE(hub->IsInputRight());
    EXPECT_TRUE(hub->IsInputAttack());
    Pointer(2, PointerPhase::Up, attack);
    // The finger leaves the button before it lifts, so the release happens far from where the
    // press began.
    Pointer(1, PointerPhase::Move, right + Vec2(200, 0));
    Pointer(1, PointerPhase::Up, right + Vec2(200, 0));
    Pointer(3, PointerPhase::Down, skill);
    Pointer(3, PointerPhase::Up, skill);
    EXPECT_EQ(Take(), (std::vector<std::string>{"right", "attack", "stop", "skill0"}))
        << "a finger that slides off still lets go";
    EXPECT_FALSE(hub->IsInputAttack());

    const Vec2 left = CentreOf("Left");
    Pointer(4, PointerPhase::Down, right);
    Pointer(4, PointerPhase::Move, left);
    Pointer(4, PointerPhase::Up, left);
    // Sliding from one arrow to the other gives no "stop" in between; the only one comes when the
    // thumb lifts.
    EXPECT_EQ(Take(), (std::vector<std::string>{"right", "left", "stop"})) << "a thumb slides from arrow to arrow";
}

TEST_F(PlayerControls, TheArrowsShowTheSideHeldByThumbOrKey) {
    const auto arrow = [&](std::string_view name) {
        return hub->Owner().Find("View/" + std::string(name))->GetComponent<XLQ::Combat::HoldButton>();
    };
    Pointer(1, PointerPhase::Down, CentreOf("Right"));
    // Several frames pass with no key down, in which the idle keyboard must not reset the arrow
    // that the thumb holds.
    Step(3);
    EXPECT_TRUE(arrow("Right")->LooksPressed()) << "a key left alone does not put out the thumb's side";
    Pointer(1, PointerPhase::Move, CentreOf("Left"));
    EXPECT_TRUE(arrow("Left")->LooksPressed());
    EXPECT_FALSE(arrow("Right")->LooksPressed());
    Pointer(1, PointerPhase::Up, CentreOf("Left"));
    EXPECT_FALSE(arrow("Left")->LooksPressed());

    Keys({{Key::D, true}});
    EXPECT_TRUE(arrow("Right")->LooksPressed());
    EXPECT_FALSE(arrow("Attack")->LooksPressed());
    Keys({{Key::D, false}});
    EXPECT_FALSE(arrow("Right")->LooksPressed());
}

TEST_F(PlayerControls, HidingTheViewLetsGoOfAHeldButton) {
    Pointer(1, PointerPhase::Down, CentreOf("Left"));
    // The finger never lifts here, so the "stop" comes from hiding the view.
    hub->EnableView(false);
    Step();
    EXPECT_EQ(Take(), (std::vector<std::string>{"left", "stop"}));
    Keys({{Key::J, true}});
    EXPECT_EQ(Take(), (std::vector<std::string>{"jump"})) << "the keyboard works without the view";
}

TEST_F(PlayerControls, AWinOutsideTheStoryStopsTheHeroAfterThreeSeconds) {
    Keys({{Key::D, true}});
    // The first argument says whether the game was won. The loss is raised first, so the single
    // "stop" below belongs to the win.
    XLQ::Gameplay::GameplayController::onGameOver.Raise(false, 0);
    XLQ::Gameplay::GameplayController::onGameOver.Raise(true, 0);
    RunFor(2.9f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"right"})) << "a loss changes nothing, a win waits";
    // 2.9 + 0.2 = 3.1 s, just past the three-second wait. D is still down, yet the right direction
    // is let go.
    RunFor(0.2f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(hub->IsInputRight());
}

class StoryWin : public PlayerControls {
protected:
    StoryWin() : PlayerControls(GameMode::Story) {}
};

TEST_F(StoryWin, SendsTheHeroOffWhileTheControlsRest) {
    const struct {
        int direction;
        std::vector<std::string> commands;
    } cases[] = {{1, {"right"}}, {-1, {"left"}}, {0, {"stop"}}};
    for (const auto& [direction, commands] : cases) {
        // A win puts the keyboard to rest, so each row switches it on before raising the next one.
        hub->Owner().GetComponent<XLQ::Combat::KeyboardInput>()->SetEnable(true);
        XLQ::Gameplay::GameplayController::onGameOver.Raise(true, direction);
        // No step lies between the win and this check, so the command is given while the event is
        // being raised.
        EXPECT_EQ(Take(), commands) << direction;
        EXPECT_FALSE(GetSystem<UiInput>().IsEnabled());
        Keys({{Key::J, true}});
        EXPECT_TRUE(Take().empty()) << "the keyboard rests";
        // The key is let go before the wait, so that it is not still held when the next row
        // begins.
        Keys({{Key::J, false}});
        RunFor(3.1f);
        EXPECT_TRUE(GetSystem<UiInput>().IsEnabled()) << "the UI comes back after 3 s";
        EXPECT_TRUE(Take().empty()) << "and the hero is not stopped: it walks off";
    }
}

TEST_F(PlayerControls, TheStickReportsItsSideOnlyWhenItChanges) {
    const auto pad = Spawn(R"(
Canvas: {}
children:
  Stick:
    UiRect: {size: [200, 80]}
    SimpleJoystick: {}
    TouchInput: {simpleJoystick: .}
)");
    auto& stick = *pad->Find("Stick");
    auto& source = *stick.GetComponent<XLQ::Combat::TouchInput>();
    const auto note = [this](std::string command) { return Handler<>(this, [=, this] { heard.push_back(command); }); };
    source.AddInputRightDownListener(note("right down"));
    source.AddInputLeftDownListener(note("left down"));
    source.AddInputRightUpListener(note("right up"));
    source.AddInputLeftUpListener(note("left up"));
    source.AddOnInputStopListener(note("stop"));

    const Vec2 centre = stick.GetComponent<UiRect>()->Bounds().Center();
    // The stick is 200 wide, so a distance from the centre is divided by 100 and held at 1: 150
    // gives 1 and -50 gives -0.5.
    EXPECT_EQ(stick.GetComponent<XLQ::Combat::SimpleJoystick>()->ValueAt(150), 1);
    EXPECT_EQ(stick.GetComponent<XLQ::Combat::SimpleJoystick>()->ValueAt(-50), -0.5f);
    // The offsets 60 and 30 are one side and report once, as do -40 and -90. Lifting gives "stop",
    // and the next touch at offset 0 reports the right side.
    Pointer(1, PointerPhase::Down, centre + Vec2(60, 0));
    Pointer(1, PointerPhase::Move, centre + Vec2(30, 0));
    Pointer(1, PointerPhase::Move, centre + Vec2(-40, 0));
    Pointer(1, PointerPhase::Move, centre + Vec2(-90, 0));
    Pointer(1, PointerPhase::Up, centre + Vec2(-90, 0));
    Pointer(1, PointerPhase::Down, centre);
    EXPECT_EQ(Take(), (std::vector<std::string>{"right down", "left down", "stop", "right down"}))
        << "no up for the side left behind, and the very centre counts as right";
}

}  // namespace
