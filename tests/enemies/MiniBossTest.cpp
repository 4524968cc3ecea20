/*
 * Checks the captain's three attacks from a shared table: which he chooses by himself, when each
 * one hits and ends, and what remains when he dies during one. The choice test lets him act
 * freely. The other two hold his own selection back and force a state with ChangeState, so that
 * the times in the table can be measured from a known frame.
 */
#include <set>
#include <vector>

#include "EnemyFixture.h"
#include "combat/skills/CharacterSkill.h"
#include "combat/stats/Damage.h"

using namespace EnemyTest;

namespace {

using MiniBoss = EnemyStageTest;

/// One of the captain's attacks: its state, where the test's target stands, the box it opens ("" for the thrown
/// wave), when its first hit opens, how long its clip runs, and its factor of his plain damage.
struct CaptainAttack {
    const char* state;
    float targetAt;
    const char* box;
    float opens, length, factor;
};

// Each target stands where its attack is meant to reach it, from 1.8 units for the cut to 7 for
// the wave. A change to a clip or a hit time must be repeated here, as both timed tests read these
// rows.
const std::vector<CaptainAttack> attacks = {
    {"Attack", -1.8f, "Blade", 0.56f, 1.4f, 1},
    {"DashAttack", -4, "Lunge", 0.58f, 1.5f, 4},
    {"LongAttack", -7, "", 0.64f, 1.45f, 3},
};

TEST_F(MiniBoss, ChoosesHisDashFirstThenTheWaveAndCutsWhileTheyCoolDown) {
    StartStage();
    PerchHero();
    auto& captain = AddEnemy(0, "Captain");
    AddTarget(-5);
    std::vector<std::string> order;
    // A state is noted only when it differs from the last one noted. Idle frames are passed over,
    // so the same attack made twice in a row counts once.
    for (float t = 0; t < 16; t += FRAME) {
        Step();
        const auto state = State(captain);
        if ((state == "Attack" || state == "DashAttack" || state == "LongAttack") &&
            (order.empty() || order.back() != state))
            order.push_back(state);
    }
    ASSERT_GE(order.size(), 3u);
    EXPECT_EQ(order[0], "DashAttack");
    EXPECT_EQ(std::set<std::string>(order.begin(), order.end()).size(), 3u) << "every attack comes round";
}

TEST_F(MiniBoss, EachAttackIsAnnouncedThenHitsAndEndsWithNothingOpen) {
    for (const auto& attack : attacks) {
        SCOPED_TRACE(attack.state);
        StartStage();
        PerchHero();
        // The long selection delay keeps the captain from starting an attack of his own during the
        // measurement.
        auto& captain = AddEnemy(0, "Captain", false, "EnemySkillManager: {delaySelectSkill: 1000}\n");
        auto& target = AddTarget(attack.targetAt);
        RunFor(0.5f);
        const float atk = captain.StatManager().CurrentStats().atk;
        auto& state =
            dynamic_cast<XLQ::Combat::CharacterSkill&>(*captain.CharacterStateMachine().DefinedState(attack.state));
        EXPECT_FLOAT_EQ(state.SkillDamage().value, attack.factor * atk);

        // Stays null for the attack without a box, which skips the check for a closed box below.
        const auto box = *attack.box ? captain.Owner().Find(attack.box) : nullptr;
        const float whole = Hp(target);
        captain.CharacterStateMachine().ChangeState(attack.state);
        float hit = -1, ended = -1;
        for (float t = 0; t < attack.length + 0.5f; t += FRAME) {
            Step();
            // The earliest hit in the table opens at 0.56 s, so 0.3 s lies within the announcement
            // of all three attacks.
            if (t < 0.3f) {
                EXPECT_EQ(Hp(target), whole) << "announced still at " << t;
                if (box) {
                    EXPECT_FALSE(box->IsActive()) << t;
                }
            }
            if (hit < 0 && Hp(target) < whole) hit = t;
            if (ended < 0 && State(captain) != attack.state) ended = t;
        }
        // The upper limit leaves room for travel: the wave opens at 0.64 s and may land as late as
        // 1.09 s on a target 7 units away.
        EXPECT_GE(hit, attack.opens - 0.05f);
        EXPECT_LT(hit, attack.opens + 0.45f);
        EXPECT_NEAR(ended, attack.length, 0.1f);
        EXPECT_EQ(State(captain), "Idle");
        for (const char* name : {"Blade", "Lunge"}) EXPECT_FALSE(captain.Owner().Find(name)->IsActive()) << name;
        EXPECT_NEAR(captain.Rigid2D().Velocity().x, 0, 0.01f);
    }
}

TEST_F(MiniBoss, DyingInTheMiddleOfAnyAttackLeavesNoBoxOpenAndNoMotion) {
    for (const auto& attack : attacks) {
        // One death falls in the announcement and one just after the hit opens, for instance at
        // 0.2 s and 0.63 s for the dash. The second is the harder case, as a box may be open or
        // the body moving by then.
        for (const float at : {0.2f, attack.opens + 0.05f}) {
            SCOPED_TRACE(std::string(attack.state) + " at " + std::to_string(at));
            StartStage();
            PerchHero();
            auto& captain = AddEnemy(0, "Captain", false, "EnemySkillManager: {delaySelectSkill: 1000}\n");
            AddTarget(attack.targetAt);
            RunFor(0.5f);
            captain.CharacterStateMachine().ChangeState(attack.state);
            RunFor(at);
            captain.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
            RunFor(2);
            EXPECT_EQ(State(captain), "Die");
            for (const char* name : {"Blade", "Lunge"}) EXPECT_FALSE(captain.Owner().Find(name)->IsActive()) << name;
            EXPECT_NEAR(captain.Rigid2D().Velocity().x, 0, 0.01f);
        }
    }
}

}  // namespace
