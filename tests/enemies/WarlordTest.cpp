/*
 * Covers the warlord's two attacks, the row of fire columns and the burst of cinders, as well as
 * what happens when they are interrupted. Attacks are mostly forced by state name, and their
 * effects are counted by looking through the scene's root objects. Because columns go on rising
 * after the attack state has ended, the tests look at the effects and the state separately.
 */
#include <vector>

#include "EnemyFixture.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterBody.h"
#include "engine/scene/Scenes.h"

using namespace EnemyTest;

namespace {

/// The cinder warlord at 0 facing left, who casts only what a test tells it to unless `free`, and the hero perched
/// out of its sight.
class Warlord : public EnemyStageTest {
protected:
    // Starts a new stage on each call, so one test can run several cases. The single step gives
    // the warlord a first frame before targets are added.
    CharacterComponenManager& AddWarlord(bool free = false) {
        StartStage();
        PerchHero();
        auto& warlord = AddEnemy(0, "Warlord", false, free ? "" : "EnemySkillManager: {delaySelectSkill: 1000}\n");
        Step();
        return warlord;
    }
    /// The pooled copies of `name` that are out now, and where.
    static std::vector<float> Shown(std::string_view name) {
        // Matches by the start of the name, so copies whose names carry a suffix count too.
        // Inactive ones are waiting in the pool and are left out.
        std::vector<float> xs;
        for (const auto& root : Engine::Scenes::Roots())
            if (root->IsActive() && root->Name().starts_with(name)) xs.push_back(root->GetTransform().Position().x);
        return xs;
    }
};

TEST_F(Warlord, ChoosesItsColumnsFirstAndBurstsWhileTheyCoolDown) {
    auto& warlord = AddWarlord(true);
    AddTarget(-5);
    std::vector<std::string> order;
    for (float t = 0; t < 10; t += FRAME) {
        Step();
        const auto state = State(warlord);
        // Only changes between the two attacks are noted, so order[1] is the first attack of the
        // other kind, however often the columns came before it.
        if ((state == "Attack1" || state == "Attack3") && (order.empty() || order.back() != state))
            order.push_back(state);
    }
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "Attack3");
    EXPECT_EQ(order[1], "Attack1");
}

TEST_F(Warlord, TheColumnsRiseUnderItThenInPairsOutToTwentyUnitsAndBurnOut) {
    auto& warlord = AddWarlord();
    auto& target = AddTarget(-8);
    RunFor(0.5f);
    const float whole = Hp(target);
    warlord.CharacterStateMachine().ChangeState("Attack3");
    RunFor(0.3f);
    EXPECT_TRUE(Shown("FireColumn").empty()) << "announced by the lifted glaive";
    RunFor(0.4f);
    // The first column is up 0.7 s into the attack and stands under the warlord, so the target 8
    // units away is still unhurt.
    EXPECT_EQ(Shown("FireColumn").size(), 1u);
    EXPECT_EQ(Hp(target), whole);
    // The largest count over the loop is kept, because the columns overlap only for a while and a
    // single look could miss it.
    std::size_t most = 0;
    float hurt = -1;
    // Time is counted from 0.7 s into the attack, when the first column already stands. The
    // expected 1.5 is thus one second until the pair at 8 units rises and half a second until it
    // burns.
    for (float t = 0; t < 3; t += FRAME) {
        Step();
        most = std::max(most, Shown("FireColumn").size());
        if (hurt < 0 && Hp(target) < whole) hurt = t;
    }
    // The pair at -+8 rises a second after the first column, and burns half a second later.
    EXPECT_NEAR(hurt, 1.5f, 0.1f);
    EXPECT_GE(most, 4u) << "the older columns still stand as the next rise";
    EXPECT_EQ(State(warlord), "Idle") << "the row runs on after the attack";
    RunFor(1.5f);
    EXPECT_TRUE(Shown("FireColumn").empty()) << "every column burns out";
}

TEST_F(Warlord, TheBurstThrowsFiveCindersAfterItsAnnouncement) {
    auto& warlord = AddWarlord();
    auto& target = AddTarget(-5);
    RunFor(0.5f);
    const float whole = Hp(target);
    warlord.CharacterStateMachine().ChangeState("Attack1");
    RunFor(0.3f);
    EXPECT_TRUE(Shown("Cinder").empty());
    RunFor(0.42f);
    // The burst opens between 0.3 s and 0.72 s. Five cindered copies must be out together, before
    // any has been spent.
    EXPECT_EQ(Shown("Cinder").size(), 5u);
    RunFor(1);
    EXPECT_LT(Hp(target), whole);
    EXPECT_EQ(State(warlord), "Idle");
}

TEST_F(Warlord, ABrokenRowPlacesNoColumnsAndDyingMidAttackLeavesNoneForEver) {
    {
        auto& warlord = AddWarlord();
        AddTarget(-8);
        RunFor(0.5f);
        warlord.CharacterStateMachine().ChangeState("Attack3");
        RunFor(0.2f);
        // The hit comes 0.2 s in, during the announcement, so the row must be cancelled before its
        // first column is placed.
        warlord.CharacterStateMachine().OnHit(100);
        RunFor(1.5f);
        EXPECT_TRUE(Shown("FireColumn").empty());
    }
    for (const char* attack : {"Attack1", "Attack3"}) {
        // The three times fall in the announcement, just after the first effects appear, and later
        // while effects may still be out.
        for (const float at : {0.2f, 0.7f, 1.2f}) {
            SCOPED_TRACE(std::string(attack) + " " + std::to_string(at));
            auto& warlord = AddWarlord();
            AddTarget(-8);
            RunFor(0.5f);
            warlord.CharacterStateMachine().ChangeState(attack);
            RunFor(at);
            warlord.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
            // Long enough for whatever was already out to end by itself, so anything still shown
            // would be left for good.
            RunFor(5);
            EXPECT_EQ(State(warlord), "Die");
            EXPECT_TRUE(Shown("FireColumn").empty());
            EXPECT_TRUE(Shown("Cinder").empty());
        }
    }
}

}  // namespace
