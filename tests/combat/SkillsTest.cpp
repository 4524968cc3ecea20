/*
 * Checks how skills run, cool down, get broken off and are chosen, and how a unit finds and
 * measures its target. Most tests trigger a noting skill and read back its fired slots, the clips
 * played and the machine's current state. Two clocks matter here: Tick moves one unit's skill
 * timeline on, while RunFor and Step let engine time pass, which the cooldowns follow. Target
 * search and the cooldown button need more around them, so those tests start a stage or spawn a
 * canvas.
 */
#include "UnitFixture.h"
#include "combat/states/AirStates.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "stage/hud/ControlButton.h"

using namespace CombatTest;
using namespace Engine;

namespace {

/// A jump that can be entered.
class EnterableJump final : public JumpState {
public:
    void EnterState() override {}
    void ExitState() override {}
};

class Skills : public UnitTest {
protected:
    /// A unit whose one attack is `skill`, a map of its fields.
    CharacterComponenManager& UnitWith(std::string_view skill) {
        // The map is written in braces, which lets a test spread it over several lines without
        // minding the indentation.
        return AddUnit({0, 0}, "children:\n  Attack:\n    NotingSkill: " + std::string(skill) + "\n");
    }
};

TEST_F(Skills, TheTimelineFiresOneDueSlotATickAndDropsWhatIsDueAfterTheEnd) {
    // Ticks are 50 ms. Both slots at 0.12 are due by the tick at 150 ms, but one fires per tick,
    // so the second waits until 200. The slot at 1.5 lies past the length of 0.98 and is dropped.
    auto& unit = UnitWith(R"({skillName: Attack, animLength: 0.98, cooldown: 5,
        skillActions: [{timeFrame: 0.12}, {timeFrame: 0.12}, {timeFrame: 1.5}]})");
    auto& skill = Skill(unit);
    skill.BeTriggered();
    // The limit of 100 ticks keeps a skill that fails to end from hanging the test.
    int ticks = 0;
    while (Current(unit) == "Attack" && ticks < 100) Tick(unit, 1, 0.05f), ++ticks;
    EXPECT_EQ(skill.fired, (std::vector<std::string>{"slot 0 at 150 ms", "slot 1 at 200 ms"}));
    EXPECT_EQ(ticks, 20) << "the end comes on the first tick past the length";
    EXPECT_EQ(Current(unit), "Idle");
}

TEST_F(Skills, TheTimeScaleSpeedsSlotsAndTheEndAlike) {
    const struct {
        float timeScale;
        std::string fired;
        // At scale 2 the slot at 0.42 is due after 0.21 s and fires on the tick at 250 ms, and the
        // length of 0.98 is used up after 0.49 s, on tick 10. At scale 0.5 the times are 0.84 and
        // 1.96 s, which gives 850 ms and tick 40.
        int ticksToEnd;
    } cases[] = {{1, "slot 0 at 450 ms", 20}, {2, "slot 0 at 250 ms", 10}, {0.5f, "slot 0 at 850 ms", 40}};
    for (const auto& [timeScale, fired, ticksToEnd] : cases) {
        auto& unit =
            UnitWith("{skillName: Attack, animLength: 0.98, cooldown: 5, timeScale: " + std::to_string(timeScale) +
                     ", skillActions: [{timeFrame: 0.42}]}");
        auto& skill = Skill(unit);
        skill.BeTriggered();
        int ticks = 0;
        while (Current(unit) == "Attack" && ticks < 100) Tick(unit, 1, 0.05f), ++ticks;
        EXPECT_EQ(skill.fired, std::vector<std::string>{fired}) << "time scale " << timeScale;
        EXPECT_EQ(ticks, ticksToEnd) << "time scale " << timeScale;
        // The next row builds its unit at the same place, so this one is removed first.
        unit.Owner().DestroyNow();
    }
}

TEST_F(Skills, TheCooldownRunsFromTheStartAndALaterTriggerStartsOver) {
    auto& unit = UnitWith("{skillName: Attack, animLength: 2, cooldown: 1}");
    auto& skill = Skill(unit);
    skill.BeTriggered();
    EXPECT_FALSE(skill.IsAvailable());
    // Ten ticks bring the animation to 0.5 s. The RunFor after them uses up half of the cooldown
    // and leaves the animation where it is, as the check of AnimDuration shows.
    Tick(unit, 10, 0.05f);
    RunFor(0.5f);
    TakePlayed();
    skill.BeTriggered();
    EXPECT_TRUE(TakePlayed().empty()) << "not ready yet";
    EXPECT_FLOAT_EQ(skill.AnimDuration(), 0.5f);

    // Engine time since the trigger is now 1.1 s, past the cooldown of 1, while the animation has
    // played only 0.5 of its 2 s.
    RunFor(0.6f);
    EXPECT_TRUE(skill.IsAvailable()) << "ready again while its animation still plays";
    EXPECT_EQ(Current(unit), "Attack");
    skill.BeTriggered();
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"Attack once"});
    EXPECT_EQ(skill.AnimDuration(), 0) << "entered again from the start";
}

TEST_F(Skills, OnlyAStrongerHitBreaksASkill) {
    auto& unit = UnitWith("{skillName: Attack, priority: 1}");
    Skill(unit).BeTriggered();
    TakePlayed();
    // A hit as strong as the skill's priority of 1 is not enough; it takes a higher one to break
    // it.
    Machine(unit).OnHit(1);
    EXPECT_FALSE(Skill(unit).IsBrokeAction());
    EXPECT_TRUE(TakePlayed().empty());
    Machine(unit).OnHit(2);
    EXPECT_TRUE(Skill(unit).IsBrokeAction());
    EXPECT_EQ(TakePlayed(), std::vector<std::string>{"Hit once"});
    EXPECT_EQ(Current(unit), "Attack") << "the skill runs on";

    // Ends the cooldown by hand so that the next trigger is accepted without waiting.
    Skill(unit).OnRefreshed();
    Skill(unit).BeTriggered();
    EXPECT_FALSE(Skill(unit).IsBrokeAction()) << "a new run is whole again";
}

TEST_F(Skills, AJumpCancelsASkillOnTheGroundButNotInTheAir) {
    Spawn("extends: Floor");
    // Starts 4 units above the floor, so the first jump comes while the unit is still falling.
    auto& unit = AddUnit({0, 4});
    Machine(unit).Add<EnterableJump>();
    Tick(unit);
    Skill(unit).BeTriggered();
    Machine(unit).OnInputJump();
    EXPECT_EQ(Current(unit), "Attack") << "in the air";

    RunFor(1.5f);
    // The unit has landed in the meantime, but this tick is what lets it notice the ground before
    // the jump is tried.
    Tick(unit);
    Machine(unit).OnInputJump();
    EXPECT_EQ(Current(unit), "Jump");
}

TEST_F(Skills, TheFirstReadySkillIsChosenElseTheFirstAttackReadyOrNot) {
    auto& unit = AddUnit({0, 0}, R"(
CharacterSkillManager: {characterSkills: [Lunge, Sweep]}
children:
  Lunge: {NotingSkill: {skillName: Lunge, cooldown: 2}}
  Sweep: {NotingSkill: {skillName: Sweep, cooldown: 4}}
)");
    auto& skills = unit.SkillManager();
    // The list keeps the order of the authored names, and that order decides which ready skill is
    // chosen first.
    const auto lunge = skills.CharacterSkills()[0], sweep = skills.CharacterSkills()[1];
    EXPECT_EQ(skills.SelectedSkill(), lunge);

    lunge->BeTriggered();
    // Lunge is cooling down after its trigger, so the choice moves on to Sweep.
    skills.SelectSkillToCast();
    EXPECT_EQ(skills.SelectedSkill(), sweep);
    skills.CastSelectedSkill();
    EXPECT_FALSE(skills.SelectedSkill()) << "a cast spends the selection";
    EXPECT_EQ(Current(unit), "Sweep");

    // Triggers the plain attack too, so that nothing is ready. The choice then falls back to the
    // first attack, and because that one is cooling down as well, there is nothing to cast.
    Skill(unit).BeTriggered();
    skills.SelectSkillToCast();
    EXPECT_EQ(skills.SelectedSkill(), skills.CharacterAttacks()[0]) << "all on cooldown";
    EXPECT_FALSE(skills.IsAvailableToCast());

    // Lunge's cooldown of 2 s is over and Sweep's 4 s are not. The test does not ask for a
    // selection here; Lunge becoming ready makes it.
    RunFor(2.1f);
    EXPECT_EQ(skills.SelectedSkill(), lunge) << "a refresh chooses again";
}

TEST_F(Skills, ReachIsMeasuredFromTheUnitToItsTargetBothWaysInclusive) {
    const struct {
        Vec2 at;
        bool across, upOrDown;
    } cases[] = {{{2, 1}, true, true}, {{-2, -1}, true, true}, {{2.01f, 0}, false, true}, {{1, 1.01f}, true, false}};
    auto& unit = AddUnit({0, 0}, "Body: {gravityScale: 0}");
    auto& skills = unit.SkillManager();
    for (const auto& [at, across, upOrDown] : cases) {
        auto& target = AddUnit(at, "", false);
        // Target and skill are set again for each row, since the row before destroyed its target.
        skills.SetCurrentTarget(Ref<IComponentManager>(target));
        skills.SetSelectedSkill(skills.CharacterAttacks()[0]);
        EXPECT_EQ(skills.IsTargetInHorizontalAttackRange(), across) << at.x << ", " << at.y;
        EXPECT_EQ(skills.IsTargetInVerticleAttackRange(), upOrDown) << at.x << ", " << at.y;
        EXPECT_EQ(skills.IsTargetInAttackRange(), across && upOrDown);
        target.Owner().DestroyNow();
    }
}

TEST_F(Skills, TheTargetIsWhoStandsInSightAndEveryThreeSecondsTheNearestOpponent) {
    StartStage();
    Spawn("extends: Floor");
    auto& unit = AddUnit({0, 0});
    // Marked as an ally, unlike the unit under test, which makes the two opponents.
    auto& behind = AddUnit({-3, 0}, "CharacterComponenManager: {isAlly: true}");
    auto& skills = unit.SkillManager();
    unit.CharacterMovement().SetDirection(1, false);

    // A unit written as its own target is plainly wrong, so the search result that replaces it
    // cannot be mistaken for it.
    skills.SetCurrentTarget(Ref<IComponentManager>(unit));
    Step();
    EXPECT_EQ(skills.CurrentTarget().Get(), &behind) << "a written target gives way to the search on the next tick";
    // The search takes the nearest opponent without regard to facing. One tick later the look
    // ahead finds nobody on the right and clears the target again.
    Step();
    EXPECT_FALSE(skills.CurrentTarget()) << "the one behind is out of sight";
    EXPECT_FALSE(skills.IsOpponentInTheSight());

    auto& ahead = AddUnit({8, 0}, "CharacterComponenManager: {isAlly: true}");
    // Two steps are far less than the three seconds between searches, so this target comes from
    // sight.
    Step(2);
    EXPECT_EQ(skills.CurrentTarget().Get(), &ahead);
    EXPECT_TRUE(skills.IsOpponentInTheSight());
}

TEST_F(Skills, AStartCooldownCountsItsSixSecondsDownOnTheSkillsButton) {
    const auto canvas = Spawn("Canvas: {}\nchildren:\n  Button: {extends: Combat/CooldownButton}");
    auto& unit = UnitWith("{skillName: Attack, cooldown: 2}");
    auto& skill = Skill(unit);
    // The button is handed over before the cooldown starts, so that it can show the count from the
    // beginning.
    skill.SetSkillControlBtn(canvas->Find("Button")->GetComponent<XLQ::Gameplay::ControlButton>());
    const auto shade = canvas->Find("Button/Shade");
    const auto seconds = canvas->Find("Button/Seconds")->GetComponent<UiText>();

    // Counts 6 s whatever the skill's own cooldown is, here 2.
    skill.DoCooldownOnStart();
    EXPECT_FALSE(skill.IsAvailable());
    EXPECT_TRUE(shade->IsActiveSelf());
    RunFor(1);
    EXPECT_EQ(seconds->Text(), "5.0");
    // The fill is the time left over the skill's own cooldown, 5 / 2, held at 1.
    EXPECT_EQ(shade->GetComponent<UiImage>()->FillAmount(), 1) << "5 s left of a 2 s cooldown fill it all";

    // Brings the count to 5.95 s, just short of the end; the next 0.1 s goes past it.
    RunFor(4.95f);
    EXPECT_FALSE(skill.IsAvailable());
    EXPECT_TRUE(shade->IsActiveSelf());
    RunFor(0.1f);
    EXPECT_TRUE(skill.IsAvailable());
    // The button follows the skill with a little delay, so a few frames pass before its shade is
    // checked.
    Step(4);
    EXPECT_FALSE(shade->IsActiveSelf()) << "a frame after the count reached 0";
    EXPECT_EQ(seconds->Text(), "0.0");
}

}  // namespace
