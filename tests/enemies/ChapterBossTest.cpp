/*
 * Follows the oni boss from its entry on the stage through its choice of skill, its leap and its
 * hits to its death. AddOni builds a new stage and by default keeps the boss from casting, so a
 * test can start an attack with ChangeState and look at the outcome after a set time or frame by
 * frame. The table of attacks gives the tests that treat both attacks alike their targets, boxes,
 * times and damage.
 */
#include <vector>

#include "EnemyFixture.h"
#include "combat/skills/CharacterSkill.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterBody.h"
#include "core/events/EventDispatcher.h"
#include "core/events/StageEvents.h"
#include "enemies/bosses/BossComponentManager.h"
#include "enemies/bosses/OniAttacks.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/UiText.h"

using namespace EnemyTest;
using XLQ::Combat::Events::ChapterBossDieEvent;
using XLQ::Combat::Events::PlayerReachBossPointEvent;

namespace {

/// The oni at 0 facing left, who casts only what a test tells it to unless `free`, and the hero well behind it.
class ChapterBoss : public EnemyStageTest {
protected:
    CharacterComponenManager& AddOni(bool free = false) {
        StartStage();
        PerchHero();
        auto& oni = AddEnemy(0, "Oni", false, free ? "" : "EnemySkillManager: {delaySelectSkill: 1000}\n");
        Step();
        return oni;
    }
    template <class Skill>
    static Skill& Attack(CharacterComponenManager& unit, std::string_view state) {
        // The cast is to a reference, so a state of another type throws std::bad_cast instead of
        // giving a null pointer.
        return dynamic_cast<Skill&>(*unit.CharacterStateMachine().DefinedState(state));
    }
    static bool Hurtable(CharacterComponenManager& unit) { return unit.CharacterBody().SoftBody()->IsEnabled(); }
};

struct OniAttack {
    const char* state;
    // Negative, because the oni stands at 0 and faces left.
    float targetAt;
    const char* box;
    // Seconds from the start of the state to the first possible hit and to its end, then the
    // damage as a multiple of the oni's attack stat.
    float opens, length, factor;
};

const std::vector<OniAttack> attacks = {
    {"Crush", -6, "Smash", 1.04f, 1.7f, 5},
    {"Rush", -5, "Charge", 0.56f, 1.7f, 3},
};

TEST_F(ChapterBoss, RegistersWithTheStageWhoseBarShowsItsNameWhenTheHeroReachesIt) {
    auto& oni = AddOni();
    auto& controller = XLQ::Gameplay::GameplayManager::Instance()->GameController();
    ASSERT_TRUE(controller.ChapterBoss());
    EXPECT_EQ(controller.ChapterBoss().Get(), &oni);
    const auto bar = XLQ::Gameplay::GameplayManager::Instance()->Owner().Find("Hud/BossBar");
    EXPECT_FALSE(bar->IsActive());

    // The boss is registered from the start, but its bar stays hidden until this event.
    GameEvent::EventDispatcher::Instance().Dispatch(PlayerReachBossPointEvent{});
    RunFor(1);
    EXPECT_TRUE(bar->IsActive());
    EXPECT_EQ(bar->Find("Name")->GetComponent<Engine::UiText>()->Text(), "Oni of the Hills");
}

TEST_F(ChapterBoss, ItsDeathIsAnnouncedOnceButOtherEnemiesDeathsAreNot) {
    auto& oni = AddOni();
    auto& ronin = AddEnemy(-3);
    int announced = 0;
    GameEvent::EventDispatcher::Instance().AddListener<ChapterBossDieEvent>(
        this, [&](const ChapterBossDieEvent&) { ++announced; });
    RunFor(0.5f);
    ronin.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    RunFor(0.5f);
    EXPECT_EQ(announced, 0);
    oni.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    // The second blow falls on an oni that is already beaten and must not announce the death
    // again.
    oni.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    RunFor(2);
    EXPECT_EQ(announced, 1);
}

TEST_F(ChapterBoss, ChoosesItsCrushFirstAndRushesWhileItCoolsDown) {
    auto& oni = AddOni(true);
    AddTarget(-6);
    std::vector<std::string> order;
    for (float t = 0; t < 12; t += FRAME) {
        Step();
        const auto state = State(oni);
        // Notes a skill when it differs from the last one noted, so a crush that lasts many
        // frames, or two in a row, is listed once.
        if ((state == "Crush" || state == "Rush") && (order.empty() || order.back() != state)) order.push_back(state);
    }
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "Crush");
    EXPECT_EQ(order[1], "Rush");
}

TEST_F(ChapterBoss, TheCrushLandsThreeShortOfItsTargetWithinItsReachAndNeverBackwards) {
    // Where the target stands, and how far the leap carries the oni toward it.
    const std::vector<std::pair<float, float>> cases = {{-2, 0}, {-7, 4}, {-13, 9}};
    // The leap ends three short of the target: 7 - 3 = 4. At 2 the target is already closer than
    // that, so the oni stays where it is. At 13 it would need 10, but its reach ends at 9.
    for (const auto& [targetAt, leap] : cases) {
        SCOPED_TRACE(targetAt);
        auto& oni = AddOni();
        auto& target = AddTarget(targetAt);
        RunFor(0.5f);
        oni.SkillManager().SetCurrentTarget(&target);
        oni.CharacterStateMachine().ChangeState("Crush");
        RunFor(1.7f);
        // The oni leaps to the left from 0, so its distance is the negated position.
        EXPECT_NEAR(-X(oni), leap, 0.5f) << "a frame late at most";
    }
}

TEST_F(ChapterBoss, CannotBeHurtInTheAirAndIsHurtableAgainWhateverEndsTheLeap) {
    auto& oni = AddOni();
    AddTarget(-7);
    RunFor(0.5f);
    auto& crush = Attack<XLQ::Enemies::Boss1Crush>(oni, "Crush");
    EXPECT_NEAR(crush.JumpDuration(), 0.48f, 0.001f);
    oni.CharacterStateMachine().ChangeState("Crush");
    // The three looks come 0.3, 0.7 and 1.2 seconds into the crush: before, during and after the
    // flight.
    RunFor(0.3f);
    EXPECT_TRUE(Hurtable(oni)) << "still on the ground";
    RunFor(0.4f);
    EXPECT_FALSE(Hurtable(oni)) << "in the air";
    RunFor(0.5f);
    EXPECT_TRUE(Hurtable(oni)) << "landed";

    oni.CharacterStateMachine().ChangeState("Idle");
    RunFor(1);
    oni.CharacterStateMachine().ChangeState("Crush");
    RunFor(0.7f);
    ASSERT_FALSE(Hurtable(oni));
    oni.CharacterStateMachine().ChangeState("Idle");
    // No frame passes between the change of state and this check, so leaving the crush must itself
    // make the oni hurtable again.
    EXPECT_TRUE(Hurtable(oni)) << "cut short in the air";
}

TEST_F(ChapterBoss, EachAttackIsAnnouncedThenHitsAndEndsWithNothingOpen) {
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.state);
        auto& oni = AddOni();
        auto& target = AddTarget(attack.targetAt);
        RunFor(0.5f);
        const float atk = oni.StatManager().CurrentStats().atk;
        EXPECT_FLOAT_EQ(Attack<XLQ::Combat::CharacterSkill>(oni, attack.state).SkillDamage().value,
                        attack.factor * atk);
        const auto box = oni.Owner().Find(attack.box);
        const float whole = Hp(target);
        oni.CharacterStateMachine().ChangeState(attack.state);
        // A value of -1 means not seen yet. If the hit or the end never comes, it stays -1 and the
        // checks after the loop fail.
        float hit = -1, ended = -1;
        // Runs half a second past the expected length, so that a late end is still recorded.
        for (float t = 0; t < attack.length + 0.5f; t += FRAME) {
            Step();
            // The first 0.3 seconds are the warning, in which the box must be shut and the target
            // unhurt.
            if (t < 0.3f) {
                EXPECT_EQ(Hp(target), whole) << "announced still at " << t;
                EXPECT_FALSE(box->IsActive()) << t;
            }
            if (hit < 0 && Hp(target) < whole) hit = t;
            if (ended < 0 && State(oni) != attack.state) ended = t;
        }
        // The crush must hit between 0.99 and 1.54 seconds, the rush between 0.51 and 1.06.
        EXPECT_GE(hit, attack.opens - 0.05f);
        EXPECT_LT(hit, attack.opens + 0.5f);
        EXPECT_NEAR(ended, attack.length, 0.1f);
        for (const char* name : {"Smash", "Charge"}) EXPECT_FALSE(oni.Owner().Find(name)->IsActive()) << name;
        EXPECT_NEAR(oni.Rigid2D().Velocity().x, 0, 0.01f);
        EXPECT_TRUE(Hurtable(oni));
    }
}

TEST_F(ChapterBoss, KillingTheBossOrItsTargetInTheMiddleOfAnyAttackLeavesNothingBehind) {
    for (const auto& attack : attacks) {
        for (const bool bossFalls : {true, false}) {
            // The third moment falls just after the box opens: 1.09 seconds for the crush and 0.61
            // for the rush. The stage is built anew for each combination, so no round inherits the
            // state of another.
            for (const float at : {0.2f, 0.7f, attack.opens + 0.05f}) {
                SCOPED_TRACE(std::string(attack.state) + (bossFalls ? " boss" : " target") + " falls at " +
                             std::to_string(at));
                auto& oni = AddOni();
                auto& target = AddTarget(attack.targetAt);
                RunFor(0.5f);
                oni.CharacterStateMachine().ChangeState(attack.state);
                RunFor(at);
                // A blow that kills whether or not the oni is in the air: its stats, not its hurt box.
                (bossFalls ? oni : target).StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
                // Longer than either attack's 1.7 seconds, so one that ran on would have ended by
                // itself.
                RunFor(2.5f);
                if (bossFalls) {
                    EXPECT_EQ(State(oni), "Die");
                }
                for (const char* name : {"Smash", "Charge"}) EXPECT_FALSE(oni.Owner().Find(name)->IsActive()) << name;
                EXPECT_NEAR(oni.Rigid2D().Velocity().x, 0, 0.01f);
                // A living oni must be hurtable again, even if its target died while it was in the
                // air. For a dead one either answer will do.
                EXPECT_TRUE(Hurtable(oni) || bossFalls);
            }
        }
    }
}

}  // namespace
