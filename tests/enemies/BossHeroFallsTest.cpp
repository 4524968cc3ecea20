/*
 * Fells the hero early and late in a range of boss attacks and checks what is left over. Each
 * round builds a new stage, starts the attack by hand, kills the hero, and waits. The boss must
 * then have left the attack, shut its boxes and stopped moving, and no active effect may remain in
 * the scene.
 */
#include <vector>

#include "EnemyFixture.h"
#include "combat/stats/Damage.h"
#include "engine/scene/Scenes.h"

using namespace EnemyTest;

namespace {

using BossHeroFalls = EnemyStageTest;

/// A boss's attack, and the boxes of the boss that must be shut once it is over.
struct BossAttack {
    const char* kind;
    const char* state;
    // Empty for the Warlord, for whom the other checks still run.
    std::vector<const char*> boxes;
};

TEST_F(BossHeroFalls, TheHeroFallingInTheMiddleOfAnyBossAttackLeavesNothingOpenAndLogsNoError) {
    const std::vector<BossAttack> attacks = {
        {"Captain", "Attack", {"Blade", "Lunge"}},
        {"Captain", "DashAttack", {"Blade", "Lunge"}},
        {"Captain", "LongAttack", {"Blade", "Lunge"}},
        {"Oni", "Crush", {"Smash", "Charge"}},
        {"Oni", "Rush", {"Smash", "Charge"}},
        {"Warlord", "Attack1", {}},
        {"Warlord", "Attack3", {}},
    };
    for (const auto& attack : attacks) {
        for (const float at : {0.2f, 0.7f}) {
            SCOPED_TRACE(std::string(attack.kind) + " " + attack.state + " at " + std::to_string(at));
            StartStage();
            auto& hero = AddHero(-5);
            // The long delay keeps the boss from choosing a skill of its own during the few
            // seconds of a round.
            auto& boss = AddEnemy(0, attack.kind, false, "EnemySkillManager: {delaySelectSkill: 1000}\n");
            RunFor(0.5f);
            boss.CharacterStateMachine().ChangeState(attack.state);
            RunFor(at);
            hero.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
            RunFor(5);  // long enough for a whole row of columns to burn out
            EXPECT_NE(State(boss), attack.state) << "the attack has ended";
            for (const char* name : attack.boxes) EXPECT_FALSE(boss.Owner().Find(name)->IsActive()) << name;
            EXPECT_NEAR(boss.Rigid2D().Velocity().x, 0, 0.01f);
            // Looks through the roots of the scene, since effects need not hang under the boss.
            // Names are matched by their beginning, and objects that are switched off may stay.
            for (const auto& root : Engine::Scenes::Roots()) {
                if (!root->IsActive()) continue;
                for (const char* left : {"FireColumn", "Cinder", "CaptainWave"})
                    EXPECT_FALSE(root->Name().starts_with(left)) << left;
            }
        }
    }
}

}  // namespace
