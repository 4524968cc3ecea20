/*
 * Checks weapon skills, combos, the computer's hero, death and revival by their effect on health,
 * state and colliders. Most tests place straw dummies at chosen distances, read their health, tap
 * a key and compare the health again once time has run. The hero's own state, shield and soft body
 * are read during the skill and again after it, since a skill has to give back what it changed.
 * The last tests set a computer's hero against the player, kill and revive a hero, and start an
 * arena match on a level written for it.
 */
#include <algorithm>

#include "combat/movement/CharacterMovement.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/stats/Damage.h"
#include "combat/unit/CharacterBody.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Drawable.h"
#include "hero/HeroFixture.h"
#include "hero/skills/HeroSkillManager.h"

using namespace Engine;

namespace HeroTest {
namespace {

// Adds targets and a key tap to the hero stage. Dummies are spawned into the running stage, so the
// hero has to be made ready before the first call to Dummy.
class Skills : public HeroStage {
protected:
    /// A straw dummy on the floor, `x` units to the right of the hero's start.
    CharacterStatManager& Dummy(float x) {
        // Tough enough to take every blow of a test without falling.
        const auto dummy = Spawn("extends: Stage/Pieces/TrainingDummy\nposition: [" + std::to_string(x) +
                                 ", 0]\nCharacterStatManager: {originStats: {hp: 1e12, def: 2000}}");
        // The cast is unchecked. It relies on the dummy carrying a CharacterStatManager, the
        // component its description sets the stats of.
        return static_cast<CharacterStatManager&>(dummy->GetComponent<CharacterComponenManager>()->StatManager());
    }
    static float Hp(const CharacterStatManager& stats) { return stats.CurrentStats().hp; }
    // Runs one frame with the key down and one with it up, so both the press and the release are
    // seen. Two frames have therefore passed when a test looks at the state after a tap.
    void Tap(Key key) {
        Down(key);
        Step();
        Up(key);
        Step();
    }
};

TEST_F(Skills, AComboHitLandsOnWhatStandsInItsReach) {
    auto& hero = ReadyHero();
    auto &near = Dummy(2), &far = Dummy(6);
    RunFor(0.2f);
    const float nearHp = Hp(near), farHp = Hp(far);
    Tap(Key::K);
    EXPECT_TRUE(RunUntil(hero, "Idle", 1));
    EXPECT_LT(Hp(near), nearHp);
    // Equality is exact on purpose: a dummy out of reach must not lose even a fraction of its
    // health.
    EXPECT_EQ(Hp(far), farHp);
}

TEST_F(Skills, TheSwordSkillIsCastFromTheGroundOnlyAndNothingHitsTheVanishedHero) {
    auto& hero = ReadyHero();
    Tap(Key::J);
    RunFor(0.1f);
    Tap(Key::I);
    EXPECT_NE(State(hero), "SwordSkill") << "not from the air";
    // The hero has to be back on the ground before the second half, or the next tap would be
    // refused for the same reason as the first.
    ASSERT_TRUE(RunUntil(hero, "Idle", 3));

    auto& dummy = Dummy(2);
    RunFor(0.2f);
    const float hp = Hp(dummy);
    Tap(Key::I);
    ASSERT_EQ(State(hero), "SwordSkill");
    // While the soft body is off, nothing can hit the hero. The checks after the cast matter as
    // much, because a body left disabled would keep the hero untouchable.
    EXPECT_FALSE(hero.CharacterBody().SoftBody()->IsEnabled());
    const auto figure = hero.HeroGearManager().ModelObject()->GetComponent<Drawable>();
    EXPECT_FALSE(figure->IsEnabled()) << "the hero has vanished into the slash";
    EXPECT_TRUE(RunUntil(hero, "Idle", 2));
    EXPECT_TRUE(figure->IsEnabled());
    EXPECT_TRUE(hero.CharacterBody().SoftBody()->IsEnabled());
    EXPECT_LT(Hp(dummy), hp);
    Tap(Key::I);
    EXPECT_EQ(State(hero), "Idle") << "the skill waits for its cooldown";
}

TEST_F(Skills, TheSpearsWhirlwindSpinsUnderAShieldAndTheHeroWalksOnAfter) {
    auto& hero = ReadyHero();
    hero.SwitchWeapon();
    auto& dummy = Dummy(1.5f);
    RunFor(0.2f);
    const float hp = Hp(dummy);
    Tap(Key::I);
    ASSERT_EQ(State(hero), "SpearSkill");
    EXPECT_TRUE(hero.StatManager().IsShieldEnabled());
    RunFor(0.5f);
    const float afterSome = Hp(dummy);
    EXPECT_LT(afterSome, hp);
    // One drop in health could come from a single blow. A second reading half a second later has
    // to be lower still, which takes repeated strikes.
    RunFor(0.5f);
    EXPECT_LT(Hp(dummy), afterSome) << "it strikes again and again";
    EXPECT_TRUE(RunUntil(hero, "Idle", 2));
    EXPECT_FALSE(hero.StatManager().IsShieldEnabled());
    // A changed walking speed left over from the skill would show here, as the current speed must
    // equal the normal one exactly.
    EXPECT_EQ(static_cast<CharacterMovement&>(hero.CharacterMovement()).CurrentSpeed(),
              hero.CharacterMovement().WalkSpeed());
}

TEST_F(Skills, TheClawVolleyJumpsFirstAndThrowsFromTheTop) {
    // The first weapon of the loadout is the one in hand, so the claw comes first here and the
    // twin swords come first in the flurry test.
    auto& hero = ReadyHero(Loadout(1, {{WeaponType::Claw, 0, 0, 1}, {WeaponType::TSwords, 0, 0, 1}}));
    Tap(Key::I);
    EXPECT_EQ(State(hero), "Jump");
    EXPECT_TRUE(RunUntil(hero, "ClawSkill", 1));
    // The skill key on the ground starts an ordinary jump, and the throw waits for its top. A
    // height over 2.5 fits the single jump, which peaks between 3.0 and 3.8.
    EXPECT_GT(Position(hero).y, 2.5f) << "at the top of the jump";
    EXPECT_EQ(hero.Rigid2D().GravityScale(), 0) << "it hangs there while it throws";
    EXPECT_TRUE(RunUntil(hero, "AirAttackFall", 2));
    EXPECT_TRUE(RunUntil(hero, "Idle", 2));
}

TEST_F(Skills, TheTwinSwordsFlurryCutsFourTimesLightlyAndOnceHard) {
    auto& hero = ReadyHero(Loadout(1, {{WeaponType::TSwords, 0, 0, 1}, {WeaponType::Claw, 0, 0, 1}}));
    auto& dummy = Dummy(1.5f);
    RunFor(0.2f);
    const float hp = Hp(dummy);
    Tap(Key::I);
    ASSERT_EQ(State(hero), "TSwordsSkill");
    EXPECT_TRUE(hero.StatManager().IsShieldEnabled());
    RunFor(0.45f);
    const float light = hp - Hp(dummy);
    RunFor(0.3f);
    // The first 0.45 s hold the four light cuts, so light / 4 is the average of one. If health
    // drops by 80 in that time and by 140 in total, heavy is 60 and is compared with 20.
    const float heavy = hp - Hp(dummy) - light;
    EXPECT_GT(light, 0);
    EXPECT_GT(heavy, light / 4) << "the last cut outweighs a light one";
    EXPECT_TRUE(RunUntil(hero, "Idle", 1));
    EXPECT_FALSE(hero.StatManager().IsShieldEnabled());
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

TEST_F(Skills, TheComputersHeroTargetsThePlayersChasesAndStrikes) {
    auto& player = ReadyHero();
    auto& opponent = SpawnOpponent(Veyko(), {6, 0});
    EXPECT_TRUE(opponent.AiOn());
    EXPECT_FALSE(player.AiOn());
    EXPECT_EQ(opponent.HeroSkillmanager().CurrentTarget(), Ref<IComponentManager>(player));
    const float hp = Hp(static_cast<CharacterStatManager&>(player.StatManager()));
    // Its blows may fell the player and the stage bring him back whole, so the lowest health seen is what counts.
    float lowest = hp;
    // Health is sampled every 0.1 s for 4 s, because a single reading at the end could fall after
    // a revival and show full health.
    for (int step = 0; step < 40; ++step) {
        RunFor(0.1f);
        lowest = std::min(lowest, Hp(static_cast<CharacterStatManager&>(player.StatManager())));
    }
    EXPECT_LT(lowest, hp);
    EXPECT_LT(std::abs(Position(opponent).x - Position(player).x), 3.0f) << "it came to fight";
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

TEST_F(Skills, AFallenHeroVanishesAndComesBackUntouchableUntilItsRevivalEnds) {
    auto& hero = ReadyHero();
    XLQ::Combat::Damage lethal;
    lethal.value = XLQ::Combat::Damage::oneHit;
    hero.StatManager().GetDamaged(lethal);
    EXPECT_EQ(State(hero), "Die");
    EXPECT_FALSE(hero.Owner().IsActive()) << "behind its death effect at once";

    // Dying has switched the object off, so it is made active again before Revival is called.
    // Health is full as soon as the revival starts, but the soft body stays off until the hero
    // reaches Idle.
    hero.Owner().SetActive(true);
    hero.Revival();
    EXPECT_EQ(State(hero), "Revival");
    EXPECT_FALSE(hero.CharacterBody().SoftBody()->IsEnabled());
    EXPECT_EQ(Hp(static_cast<CharacterStatManager&>(hero.StatManager())), hero.StatManager().OriginStats().hp);
    EXPECT_TRUE(RunUntil(hero, "Idle", 3));
    EXPECT_TRUE(hero.CharacterBody().SoftBody()->IsEnabled());
}

}  // namespace
}  // namespace HeroTest

namespace HeroTest {
namespace {

TEST_F(Skills, InAnArenaMatchNoWeaponSkillIsReadyForSixSeconds) {
    // A wall too high to jump keeps the computer's hero, who starts to the right, from the player's.
    WriteLevel(R"(
Floor:
  layer: HardBlock
  position: [-20, -1]
  TerrainCollider: {rows: ["########################################"]}
Wall:
  layer: HardBlock
  position: [-1, 0]
  TerrainCollider: {rows: ["##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##", "##"]}
)");
    // The level has to be written before the stage starts, as the stage is built from it.
    auto& hero = StartStage(Veyko(), GameMode::PVP);
    ASSERT_TRUE(RunUntil(hero, "Idle", 2));
    Tap(Key::I);
    EXPECT_NE(State(hero), "SwordSkill");
    // The refused tap starts no wait of its own: the skill is ready 5.5 s later, although less
    // than six seconds have passed since that tap.
    RunFor(5.5f);
    Tap(Key::I);
    EXPECT_EQ(State(hero), "SwordSkill");
}

}  // namespace
}  // namespace HeroTest
