#include <algorithm>
#include <vector>

#include "EnemyFixture.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterBody.h"
#include "enemies/bosses/KingAttacks.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scenes.h"

using namespace EnemyTest;
using XLQ::Enemies::Boss2Attack1;

namespace {

/// The drowned king floating at (0, 3) facing left, who casts only what a test tells him to, a target on the ground
/// at `targetAt`, and the hero perched out of his sight.
class DrownedKing : public EnemyStageTest {
protected:
    CharacterComponenManager& AddKing(float targetAt) {
        StartStage();
        PerchHero();
        auto& king = AddEnemy(0, "King", false, "EnemySkillManager: {delaySelectSkill: 1000}\n");
        king.Transform().SetPosition({0, 3});
        target = &AddTarget(targetAt);
        RunFor(0.5f);
        return king;
    }
    static Boss2Attack1& Dash(CharacterComponenManager& king) {
        return dynamic_cast<Boss2Attack1&>(*king.CharacterStateMachine().DefinedState("Dash"));
    }
    static bool Solid(CharacterComponenManager& unit) { return unit.CharacterBody().HardBody()->IsEnabled(); }
    static std::vector<Engine::Ref<Engine::SceneObject>> Spears() {
        std::vector<Engine::Ref<Engine::SceneObject>> spears;
        for (const auto& root : Engine::Scenes::Roots())
            if (root->IsActive() && root->Name().starts_with("BoneSpear")) spears.push_back(root);
        return spears;
    }
    CharacterComponenManager* target = nullptr;
};

TEST_F(DrownedKing, DashesThroughItsTargetAndBackTwiceAroundItThenEndsOverIt) {
    auto& king = AddKing(-5);
    auto& dash = Dash(king);
    const float whole = Hp(*target);
    king.CharacterStateMachine().ChangeState("Dash");
    // The middle point is 2 over the target's ground; with the target on the left, the far point is further left.
    EXPECT_NEAR(dash.Dest(0).x, -5, 0.05f);
    EXPECT_NEAR(dash.Dest(0).y, 2, 0.1f);
    EXPECT_NEAR(dash.Dest(1).x, -12, 0.05f);
    EXPECT_NEAR(dash.Dest(2).x, 2, 0.05f);
    EXPECT_FALSE(Solid(king)) << "it passes through";
    ASSERT_TRUE(RunUntil([&] { return State(king) != "Dash"; }, 12));
    EXPECT_EQ(dash.Pharse(), 7);
    EXPECT_EQ(State(king), "Idle");
    EXPECT_LT(Hp(*target), whole);
    EXPECT_TRUE(Solid(king));
    EXPECT_FALSE(king.Owner().Find("Body")->IsActive());
    EXPECT_NEAR(king.Transform().Position().x, -5, 0.3f) << "over the target";
}

TEST_F(DrownedKing, ADashWhoseTargetFallsEndsAfterItsThirdLegAndNeverTurnsToIt) {
    auto& king = AddKing(-5);
    king.CharacterStateMachine().ChangeState("Dash");
    RunFor(0.2f);
    target->StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
    ASSERT_TRUE(RunUntil([&] { return State(king) != "Dash"; }, 6));
    EXPECT_EQ(Dash(king).Pharse(), 3);
    RunFor(3);
    EXPECT_TRUE(Solid(king));
}

TEST_F(DrownedKing, AVolleyThrowsFourSpearsTheFirstBackwardsAndEachLaterOneFartherForward) {
    auto& king = AddKing(-6);
    king.CharacterStateMachine().ChangeState("Attack2");
    // How fast each spear flies along the king's facing (left) just after it leaves his hand.
    std::vector<float> forward;
    std::vector<Engine::Ref<Engine::SceneObject>> seen;
    for (float t = 0; t < 1.8f; t += FRAME) {
        Step();
        if (t < 0.3f) {
            EXPECT_TRUE(Spears().empty()) << "announced by the wind-up";
        }
        for (const auto& spear : Spears()) {
            if (std::find(seen.begin(), seen.end(), spear) != seen.end()) continue;
            seen.push_back(spear);
            Step();
            forward.push_back(-spear->GetComponent<Engine::Body>()->Velocity().x);
        }
    }
    ASSERT_EQ(forward.size(), 4u);
    EXPECT_LT(forward[0], 0) << "backwards over his shoulder";
    for (int i = 1; i < 4; ++i) EXPECT_GT(forward[i], forward[i - 1]) << i;
}

TEST_F(DrownedKing, DyingInTheMiddleOfEitherAttackLeavesNoBoxOpenAndNoErrors) {
    for (const char* attack : {"Dash", "Attack2"}) {
        for (const float at : {0.2f, 0.9f}) {
            SCOPED_TRACE(std::string(attack) + " " + std::to_string(at));
            auto& king = AddKing(-5);
            king.CharacterStateMachine().ChangeState(attack);
            RunFor(at);
            king.StatManager().GetDamaged({.value = XLQ::Combat::Damage::oneHit});
            RunFor(3);
            EXPECT_EQ(State(king), "Die");
            EXPECT_FALSE(king.Owner().Find("Body")->IsActive());
        }
    }
}

}  // namespace
