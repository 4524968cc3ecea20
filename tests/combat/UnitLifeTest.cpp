/*
 * Follows a combat unit from placement through ready, death, revival and targeting, and checks
 * that the unit, its state machine, its soft body and the team counts agree at each point. Units
 * are placed with AddUnit, often with a last argument of false so that the case itself decides
 * when they become ready, and are then driven by Ready, Step or lethal damage. StartStage has to
 * come first wherever team counts or targets are read. Expectations placed inside a listener check
 * the order of notifications, which the final state could not show.
 */
#include "UnitFixture.h"
#include "combat/stats/Damage.h"
#include "core/config/GameLayer.h"
#include "engine/physics/BoxCollider.h"
#include "stage/TeamManager.h"

using namespace CombatTest;
using namespace Engine;

namespace {

class UnitLife : public UnitTest {
protected:
    // The death runs through the unit's ordinary damage path instead of setting a state directly.
    // It may be called on a unit that is already dead, which has to ignore the hit.
    static void Kill(CharacterComponenManager& unit) {
        Damage lethal;
        lethal.value = Damage::oneHit;
        unit.StatManager().GetDamaged(lethal);
    }
    static int Allies() { return Controller().AllyTeamManager().UnitCount(); }
    static int Opponents() { return Controller().OpponentTeamManager().UnitCount(); }
    // Layers are read from the object that owns the soft body, because that is where the team's
    // collision layer is applied.
    static SceneObject& SoftBody(CharacterComponenManager& unit) { return unit.CharacterBody().SoftBody()->Owner(); }
};

TEST_F(UnitLife, APlacedUnitBecomesReadyOnceWhenItStartsAndJoinsItsSide) {
    StartStage();
    auto& unit = AddUnit({2, 0}, "", false);
    int readies = 0;
    unit.AddOnReadyListener({this, [&] { ++readies; }});
    EXPECT_FALSE(unit.IsReady()) << "woken is not ready";

    Step();
    // The step has already started the unit and made it ready, so this call is the second one and
    // must not reach the listener or the machine.
    unit.Ready();
    EXPECT_TRUE(unit.IsReady());
    EXPECT_EQ(readies, 1) << "a second Ready within one life is ignored";
    EXPECT_EQ(Machine(unit).spawnCount, 1);
    EXPECT_EQ(Current(unit), "Idle");
    EXPECT_EQ(Opponents(), 1);
    // No team was set on this unit, so it counts as an opponent both in the team manager and in
    // its collision layer.
    EXPECT_EQ(SoftBody(unit).Layer(), GameLayer::ENEMY_COL_LAYER_ID);
}

TEST_F(UnitLife, AUnitReadiedByItsSpawnerBeforeItStartsRunsTheReadySequenceOnce) {
    StartStage();
    auto& unit = AddUnit({2, 0}, "", false);
    int readies = 0;
    unit.AddOnReadyListener({this, [&] { ++readies; }});
    unit.SetTeam(true);
    EXPECT_EQ(SoftBody(unit).Layer(), 0) << "the team takes effect at the next Ready";
    unit.Ready();
    // These steps let the unit's own start come round after the explicit Ready. If starting ran
    // the sequence again, both counters below would read 2.
    Step(3);

    EXPECT_EQ(readies, 1);
    EXPECT_EQ(Machine(unit).spawnCount, 1);
    EXPECT_EQ(Allies(), 1);
    EXPECT_EQ(Opponents(), 0);
    EXPECT_EQ(SoftBody(unit).Layer(), GameLayer::ALLY_COL_LAYER_ID);
}

TEST_F(UnitLife, ReadyTellsTheMachineBeforeTheAnimationAndTheNewLifeBeginsFirst) {
    auto& unit = AddUnit({2, 0}, "", false);
    // Discards what was recorded while the unit was being placed, so the list below holds the
    // entries of Ready alone.
    TakePlayed();
    unit.Ready();
    EXPECT_EQ(TakePlayed(), (std::vector<std::string>{"Idle loop", "(machine ready)", "(animation ready)"}))
        << "the ready event starts the machine's new life before the parts hear of it";
}

TEST_F(UnitLife, DeathIsReportedOnceAndAReadyAfterItStartsAWholeNewLife) {
    StartStage();
    auto& unit = AddUnit({2, 0});
    std::vector<CharacterComponenManager*> dead;
    unit.OnDead().Add(this, [&](CharacterComponenManager& who) {
        dead.push_back(&who);
        EXPECT_EQ(Current(unit), "Die") << "the machine heard of the death first";
        // Runs in the middle of the first Kill: the body is already off while the team manager
        // still counts the unit. The count drops to 0 only after this listener returns.
        EXPECT_FALSE(unit.CharacterBody().SoftBody()->IsEnabled());
        EXPECT_EQ(Opponents(), 1) << "the stage hears of it after the dead event";
    });

    Kill(unit);
    Kill(unit);
    EXPECT_EQ(dead, std::vector{&unit}) << "a dead unit takes no second death";
    EXPECT_EQ(Current(unit), "Die");
    EXPECT_FALSE(unit.IsReady());
    EXPECT_FALSE(unit.CharacterBody().SoftBody()->IsEnabled());
    EXPECT_EQ(Opponents(), 0);

    Step(2);
    EXPECT_FALSE(unit.Owner().IsActive()) << "a death without a clip ends at once";

    // The side is changed while the unit lies inactive and is applied by Revival. It died as an
    // opponent and returns as an ally, with one spawn counted for each life.
    unit.SetTeam(true);
    unit.Owner().SetActive(true);
    unit.Revival();
    EXPECT_TRUE(unit.IsReady());
    EXPECT_EQ(Machine(unit).spawnCount, 2);
    EXPECT_EQ(Current(unit), "Idle");
    EXPECT_TRUE(unit.CharacterBody().SoftBody()->IsEnabled());
    EXPECT_EQ(SoftBody(unit).Layer(), GameLayer::ALLY_COL_LAYER_ID);
    EXPECT_EQ(Allies(), 1);
    EXPECT_EQ(unit.StatManager().CurrentStats().hp, 100) << "a new life starts at full health";
}

TEST_F(UnitLife, OnlyAUnitWithoutATargetOrThatLostItLooksForTheNearestOpponent) {
    StartStage();
    auto& enemy = AddUnit({0, 0}, "", false);
    enemy.Ready();
    // The override puts this unit on the other side before its Ready. The enemy stands at x 0,
    // this one at 6 and the next at 3, so the later arrival is closer and still must not take over
    // as target.
    auto& far = AddUnit({6, 0}, "CharacterComponenManager: {isAlly: true}", false);
    far.Ready();
    EXPECT_EQ(enemy.SkillManager().CurrentTarget().Get(), &far) << "a unit without a target takes the new one";

    auto& near = AddUnit({3, 0}, "CharacterComponenManager: {isAlly: true}", false);
    // Earlier arrivals may have raised the counter too, so the check is on the difference.
    const int toldBefore = Machine(enemy).targetChanges;
    near.Ready();
    EXPECT_EQ(enemy.SkillManager().CurrentTarget().Get(), &far) << "another unit leaves the target alone";
    EXPECT_EQ(Machine(enemy).targetChanges, toldBefore + 1) << "but the state still hears of it";

    Kill(far);
    EXPECT_EQ(enemy.SkillManager().CurrentTarget().Get(), &near) << "the lost target is replaced by the nearest";
    Kill(near);
    EXPECT_FALSE(enemy.SkillManager().CurrentTarget()) << "with no opponent left there is none";
}

TEST_F(UnitLife, TheAiSwitchFlipsAndALootlessUnitDropsNothing) {
    auto& unit = AddUnit({0, 0});
    EXPECT_TRUE(unit.AiOn());
    unit.SwitchAiMode();
    EXPECT_FALSE(unit.AiOn());
    unit.SwitchAiMode();
    EXPECT_TRUE(unit.AiOn());

    // A unit without a loot component must survive the call and report the missing component as an
    // error.
    unit.GenerateLootItem({0, 0});
    ExpectError("<LootComponent> not found on");
}

TEST_F(UnitLife, OutsideAStageAUnitIsNeverTicked) {
    auto& unit = AddUnit({0, 0});
    EXPECT_TRUE(unit.IsReady()) << "it still becomes ready";
    unit.CharacterMovement().MoveDirection(1);
    // With no stage started, 0.3 seconds of a held direction would give a velocity other than 0 if
    // anything ticked the movement.
    RunFor(0.3f);
    EXPECT_EQ(unit.CharacterMovement().HorizontalVelocity(), 0) << "nobody ran its movement";
}

}  // namespace
