/*
 * Checks how units lose, regain and derive their stats. The first fixture puts a unit with round
 * numbers in a running stage, records its notices as strings and reads the floating texts from the
 * scene, so a test can compare health, notices and texts after one call. The second builds a hero
 * from a player loadout and compares its stats with what the data manager calculates. Time matters
 * in both: texts expire and regeneration follows a rhythm, so tests run the stage for set spans
 * between checks.
 */
#include <algorithm>
#include <fstream>
#include <sstream>

#include "UnitFixture.h"
#include "combat/stats/Damage.h"
#include "combat/stats/HeroStatManager.h"
#include "combat/text/CombatEffectManager.h"
#include "combat/text/CombatTextLog.h"
#include "data/DataManager.h"
#include "engine/content/Content.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/physics/Collider.h"
#include "engine/render/TextView.h"
#include "stage/DefinedImpactableObject.h"
#include "stage/GameplayTemplates.h"
#include "support/TowerScene.h"

using namespace CombatTest;
using namespace Engine;
using XLQ::HeroAttributeSet;
using XLQ::ValueType;

namespace {

/// A unit in a running stage, with its notices written down, and the floating texts on show.
class DamageIntake : public UnitTest {
protected:
    // The listeners are added after AddUnit has stepped the unit into its first life, so the
    // health notice sent on becoming ready is not in the list. A test therefore starts with
    // nothing heard.
    DamageIntake() {
        StartStage();
        unit = &AddUnit({2, 0}, "CharacterStatManager: {originStats: {hp: 100, atk: 10, def: 0, regen: 7}}\n");
        stats = &unit->StatManager();
        stats->onHit.Add(this, [this](int priority) { heard.push_back("hit " + std::to_string(priority)); });
        stats->onHealthChanged.Add(this, [this](float current, float maximum) {
            // The cast drops the fraction, so 87.1 of 100 is written as "health 87/100".
            heard.push_back("health " + std::to_string(int(current)) + "/" + std::to_string(int(maximum)));
        });
        stats->onRunOutOfHealth.Add(this, [this] { heard.push_back("dead"); });
    }

    static Damage Hit(float value, int priority = 1, float critRate = 0, float critDamage = 0) {
        Damage damage;
        damage.value = value;
        damage.priority = priority;
        damage.critRateProp = critRate;
        damage.critDamageProp = critDamage;
        return damage;
    }

    /// Every floating text on show now, oldest first.
    static std::vector<std::string> Texts() {
        std::vector<std::string> shown;
        for (const auto& text : Scenes::FindComponents<CombatTextLog>()) shown.push_back(text->Text());
        return shown;
    }

    // Hands over the notices and leaves the list empty, so the next expectation covers just what
    // happened since this call.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }

    CharacterComponenManager* unit = nullptr;
    CharacterStatManager* stats = nullptr;
    std::vector<std::string> heard;
};

/// Critical-hit points that make every hit critical.
constexpr float ALWAYS = 700000;

TEST_F(DamageIntake, AHitTakesHealthTellsOfItAndShowsItsNumber) {
    // The rows run in order on one unit, and each remainder builds on the one before: 100 - 12.9 =
    // 87.1, then 86.2, then 20 * 1.5 = 30 leaves 56.2. In the last row 33000 points raise the
    // factor to 1.6, so 32 is taken and 24.2 is left. Texts cut the fraction, which is why a hit
    // of 0.9 reads "-0" though it does cost health.
    const struct {
        Damage damage;
        std::string text;
        float left;
    } cases[] = {
        {Hit(12.9f, 2), "-12", 87.1f},
        {Hit(0.9f), "-0", 86.2f},
        {Hit(20, 1, ALWAYS), "-30", 56.2f},         // a critical hit multiplies by 1.5
        {Hit(20, 1, ALWAYS, 33000), "-32", 24.2f},  // and crit damage points add to that factor
    };
    for (const auto& [damage, text, left] : cases) {
        stats->GetDamaged(damage);
        EXPECT_NEAR(stats->CurrentStats().hp, left, 1e-3f) << text;
        EXPECT_EQ(Texts().back(), text);
    }
    EXPECT_EQ(Take(), (std::vector<std::string>{"hit 2", "health 87/100", "hit 1", "health 86/100", "hit 1",
                                                "health 56/100", "hit 1", "health 24/100"}));
    EXPECT_EQ(Texts().size(), 4u) << "each hit shows a text of its own";
    RunFor(0.85f);
    EXPECT_TRUE(Texts().empty()) << "texts vanish after 0.8 s";
}

TEST_F(DamageIntake, NumbersThatFollowCloseOnEachOtherStandAboveOneAnother) {
    const auto heights = [] {
        std::vector<float> shown;
        for (const auto& text : Scenes::FindComponents<CombatTextLog>())
            if (text->Owner().IsActive()) shown.push_back(text->GetTransform().Position().y);
        // Sorted by height because the order of the search says nothing about which text stands
        // higher; the lowest is then first.
        std::ranges::sort(shown);
        return shown;
    };
    stats->GetDamaged(Hit(5));
    stats->GetDamaged(Hit(5));
    const auto pair = heights();
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_NEAR(pair[0], unit->CharacterBody().HeadPosition().y, 1e-4f);
    EXPECT_NEAR(pair[1] - pair[0], 0.5f, 1e-4f);
    // Outlasts the 0.8 s life of both texts, so the next number finds no neighbour to stand above.
    RunFor(0.85f);
    stats->GetDamaged(Hit(5));
    const auto alone = heights();
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_NEAR(alone[0], unit->CharacterBody().HeadPosition().y, 1e-4f) << "a later number starts over the head";
}

TEST_F(DamageIntake, CriticalHitsInTheThousandsShowWhole) {
    stats->GetCurrentStatChange(StatType::CurrentHp, ValueType::Specific, 1e6f);
    EXPECT_EQ(stats->CurrentStats().hp, 100) << "a heal stops at the maximum";
    Texts();
    // 2468 * 1.5 = 3702, which must appear with all its digits although the unit had just 100 hit
    // points to lose.
    stats->GetDamaged(Hit(2468, 1, ALWAYS));
    EXPECT_EQ(Texts().back(), "-3702");
    EXPECT_EQ(Take().back(), "dead");
}

TEST_F(DamageIntake, HealthReachingExactlyZeroKillsOnceAndNothingLandsAfter) {
    stats->GetDamaged(Hit(60));
    Take();
    // 60 and 40 add up to exactly 100, which pins the boundary: zero counts as dead, not just a
    // value below it.
    stats->GetDamaged(Hit(40));
    EXPECT_EQ(stats->CurrentStats().hp, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"health 0/100", "dead"})) << "no hit notice for the killing blow";
    EXPECT_FALSE(unit->IsReady());

    const auto shown = Texts().size();
    // An ordinary hit, an instant kill and a trap are tried in turn, since each could get past a
    // check for death made in another.
    stats->GetDamaged(Hit(10));
    stats->GetDamaged(Hit(Damage::oneHit));
    stats->GetDamagedByTrap({30});
    EXPECT_TRUE(Take().empty()) << "a dead unit takes nothing";
    EXPECT_EQ(Texts().size(), shown);
}

TEST_F(DamageIntake, AShieldBlocksButNotAnInstantKill) {
    stats->EnableShield(true);
    stats->GetDamaged(Hit(100, 3, ALWAYS));
    EXPECT_EQ(stats->CurrentStats().hp, 100);
    EXPECT_TRUE(Take().empty()) << "a blocked hit is no hit for the unit's state";
    EXPECT_EQ(Texts().back(), "Block") << "even when it would have been critical";

    // The health notice goes out although the value stays at 100, so a listener cannot take it as
    // proof of a change.
    stats->GetDamaged(Hit(0, 4));
    EXPECT_EQ(Take(), (std::vector<std::string>{"hit 4", "health 100/100"})) << "a hit of 0 costs nothing";

    stats->GetDamaged(Hit(Damage::oneHit));
    EXPECT_EQ(stats->CurrentStats().hp, 0);
    EXPECT_EQ(Take(), (std::vector<std::string>{"health 0/100", "dead"}));
}

TEST_F(DamageIntake, TrapsBiteThroughDefenceAndShield) {
    // The huge defence is added to the current stats, so a trap that respected it would take far
    // less than 33.5.
    stats->GetCurrentStatChange(StatType::Def, ValueType::Specific, 1e6f);
    stats->EnableShield(true);
    stats->GetDamagedByTrap({33.5f});
    EXPECT_NEAR(stats->CurrentStats().hp, 66.5f, 1e-4f);
    EXPECT_EQ(Texts().back(), "-33");
    stats->GetDamagedByTrap({66.5f});
    // The second trap takes exactly the 66.5 left. Unlike a killing blow through GetDamaged, a
    // deadly trap still sends its hit notice, with priority 0, before the health and death
    // notices.
    EXPECT_EQ(Take(), (std::vector<std::string>{"hit 0", "health 66/100", "hit 0", "health 0/100", "dead"}));
}

TEST_F(DamageIntake, HealsAndBuffsChangeTheCurrentStatsOnly) {
    stats->GetDamaged(Hit(60));
    Take();
    // Health is 40 here, so half of it gives 20 and ends at 60; half of the maximum would have
    // ended at 90.
    stats->GetCurrentStatChange(StatType::CurrentHp, ValueType::Percent, 0.5f);
    EXPECT_EQ(stats->CurrentStats().hp, 60) << "a share of the current hit points, not of the maximum";
    EXPECT_EQ(Texts().back(), "+20");
    EXPECT_EQ(Take(), (std::vector<std::string>{"health 60/100"}));

    // Attack goes from 10 to 15 by its share and regeneration from 7 to 10 by a fixed amount,
    // while the origin stats keep the old values for the next life.
    stats->GetCurrentStatChange(StatType::Attack, ValueType::Percent, 0.5f);
    stats->GetCurrentStatChange(StatType::Regen, ValueType::Specific, 3);
    EXPECT_EQ(stats->CurrentStats().atk, 15);
    EXPECT_EQ(stats->CurrentStats().regen, 10);
    EXPECT_EQ(stats->OriginStats().atk, 10);
    EXPECT_TRUE(Take().empty());
    // The current attack of 15 plus the hit's own 5 makes 20; the critical points passed along do
    // not alter the value.
    EXPECT_EQ(stats->GetDamageStat(Hit(5, 1, 7, 9)).value, 20) << "a hit starts from the current attack";
}

TEST_F(DamageIntake, AReadyRestoresFullHealth) {
    stats->GetDamaged(Hit(Damage::oneHit));
    Take();
    unit->Revival();
    EXPECT_EQ(stats->CurrentStats().hp, 100);
    EXPECT_EQ(Take(), (std::vector<std::string>{"health 100/100"}));
}

TEST_F(DamageIntake, ASecondStageShowsOneTextPerHit) {
    // The constructor has already started one stage. If a text listener from it were still at
    // work, the hit and the heal below would show up twice in the list.
    StartStage();
    auto& again = AddUnit({2, 0}, "CharacterStatManager: {originStats: {hp: 100}}\n");
    again.StatManager().GetDamaged(Hit(5));
    again.StatManager().GetCurrentStatChange(StatType::CurrentHp, ValueType::Specific, 2);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"-5", "+2"}));
}

TEST_F(DamageIntake, TextsSayBlockBeforeMissBeforeTheNumber) {
    // Passes a result straight to the effect manager, so flags can be combined freely without a
    // real hit. It returns the newest text with the colour of its label.
    const auto Log = [&](DamageResult result) {
        CombatEffectManager::InvokeCharacterGetDamaged(*unit, result);
        auto shown = Scenes::FindComponents<CombatTextLog>().back();
        return std::pair{shown->Text(), shown->Owner().Find("Label")->GetComponent<WorldText>()->Style().color};
    };
    const auto normal = Log({.value = 5}).second, critical = Log({.value = 5, .isCrit = true}).second;
    EXPECT_NE(normal, critical);
    // The critical flag is set in all three rows, yet a block or a miss keeps the normal colour;
    // only the row that shows a number turns critical.
    const struct {
        DamageResult result;
        std::string text;
        Color color;
    } cases[] = {
        {{.value = 50, .isCrit = true, .isMiss = true, .isBlocked = true}, "Block", normal},
        {{.value = 50, .isCrit = true, .isMiss = true}, "Miss", normal},
        {{.value = 1234.99f, .isCrit = true}, "-1234", critical},
    };
    for (const auto& [result, text, color] : cases) EXPECT_EQ(Log(result), std::pair(text, color)) << text;
}

TEST_F(DamageIntake, LootFloatsWhereItWasPickedUp) {
    const auto copy = ConfigAssetRegistry::GameplayTemplates()->GetTextLogInstance();
    copy->GetComponent<CombatTextLog>()->LogLoot(25, {3, 4});
    EXPECT_EQ(Texts(), (std::vector<std::string>{"+25"}));
    EXPECT_EQ(copy->GetTransform().Position(), Vec2(3, 4));
    EXPECT_EQ(copy->GetComponent<CombatTextLog>()->Text(), "+25");
}

TEST_F(DamageIntake, AHitEffectPlaysOnEveryHitThatLeavesTheUnitStanding) {
    // With playOnEnable off, the emitter stays still until something starts it, so finding it
    // playing later points to the hit.
    WriteContent("templates/Puff", "ParticleEmitter: {sprite: white, playOnEnable: false, bursts: [{count: 3}]}");
    auto& target =
        AddUnit({4, 0}, "children: {Fx: {ParticleHitFx: {statManager: .., fxTemplate: Puff, localPos: [0, 1]}}}");
    const auto puff = target.Owner().Find("Fx")->GetComponentInChildren<ParticleEmitter>();
    ASSERT_TRUE(puff);
    EXPECT_EQ(puff->GetTransform().LocalPosition(), Vec2(0, 1));
    EXPECT_FALSE(puff->IsPlaying());
    target.StatManager().GetDamaged(Hit(5));
    Step();
    EXPECT_TRUE(puff->IsPlaying());
}

TEST_F(DamageIntake, AnEnemysStatsComeFromItsRecordAtItsLevel) {
    auto& ronin = AddUnit({4, 0}, "CharacterStatManager: {statConfig: CharacterStatConfig/Ronin, spawnedLevel: 7}\n");
    const auto& record = *Content::Load<CharacterStatConfig>("config/CharacterStatConfig/Ronin");
    EXPECT_EQ(ronin.StatManager().OriginStats(), record.GetStatsOnLevel(7));
    EXPECT_EQ(ronin.StatManager().CurrentStats(), record.GetStatsOnLevel(7));

    // The origin stats above came from the record at level 7; a level of 0 is replaced rather than
    // stored, so SpawnedLevel reads 1.
    ronin.StatManager().SetSpawnedLevel(0);
    EXPECT_EQ(ronin.StatManager().SpawnedLevel(), 1) << "no level of its own takes the stage's, 1 in the playground";
}

TEST_F(DamageIntake, MarkedCollidersBelongToTheHolderAboveThem) {
    auto& crate = AddUnit({4, 0}, "children: {Lid: {ImpactableObjectCollider: {}, BoxCollider: {size: 1}}}\n");
    const auto lid = crate.Owner().Find("Lid")->GetComponent<Collider>();
    EXPECT_FALSE(XLQ::Gameplay::DefinedImpactableObject::GetImpactableObject(*lid)) << "nothing registers it by itself";
    // Registration takes this explicit call. Afterwards the collider on the child Lid leads to the
    // stat manager on its parent, which is what receives the impact.
    crate.StatManager().DefineItsCollider();
    EXPECT_EQ(XLQ::Gameplay::DefinedImpactableObject::GetImpactableObject(*lid).Get(), &crate.StatManager());
}

/// A hero of the player's starting loadout, on the test unit's parts.
class HeroStats : public UnitTest {
protected:
    // The base constructor has run by now and written the TestUnit template, which is read back
    // here. The line to swap must match that template character for character: if it is not found,
    // replace throws std::out_of_range and the fixture fails at once.
    HeroStats() {
        std::ifstream base(folder / "content/templates/TestUnit.yaml");
        std::stringstream yaml;
        yaml << base.rdbuf();
        std::string hero = yaml.str();
        hero.replace(hero.find("CharacterStatManager: {originStats: {hp: 100, atk: 10}}"),
                     std::string_view("CharacterStatManager: {originStats: {hp: 100, atk: 10}}").size(),
                     "HeroStatManager: {}");
        WriteContent("templates/TestHero", hero);
        // The set is a new object, so tests may change the costume or add weapons on it.
        set = std::make_shared<HeroAttributeSet>(XLQ::Data::DataManager::Instance().GetPlayerHeroAttributeSet(0));
    }

    // Hides the Spawn of the base fixture, hence the qualified call inside. Loadout and weapon are
    // handed over before the first step, so the hero begins its life with the stats they give. The
    // loadout must hold at least one weapon, as front() is taken from it.
    HeroStatManager& Spawn(bool ready = true) {
        const auto object = EngineTest::Spawn("extends: TestHero");
        hub = object->GetComponent<CharacterComponenManager>();
        hub->SetAttributeSet(set);
        auto& stats = static_cast<HeroStatManager&>(hub->StatManager());
        stats.UpdateStatsOnSwitchWeapon(set->listEquipedWeapon.front());
        if (ready) Step();
        return stats;
    }

    std::shared_ptr<HeroAttributeSet> set;
    Ref<CharacterComponenManager> hub;
};

TEST_F(HeroStats, TheLoadoutGivesTheStatsAtFullHealthWithItsOwnCostume) {
    for (const int costume : {0, 1, 2}) {
        set->costumeId = costume;
        auto& stats = Spawn();
        EXPECT_EQ(stats.OriginStats(), XLQ::Data::DataManager::CalculateStatsFromHeroAttributeSet(*set)) << costume;
        EXPECT_EQ(stats.CurrentStats(), stats.OriginStats());
    }
    set->costumeId = 0;
    // Keeps a copy of the number, because the next Spawn makes another hero with stats of its own.
    const float plain = Spawn().OriginStats().hp;
    set->costumeId = 1;
    EXPECT_GT(Spawn().OriginStats().hp, plain) << "a costume with more hit points shows";
}

TEST_F(HeroStats, ATryOutGivesAHundredfoldHealthAndNothingElse) {
    WriteContent("scenes/Tower", BARE_TOWER_SCENE);
    // The mode has to be set before the scene loads, as the stage starts up in the mode it finds.
    ConfigAssetRegistry::GameplayConfig()->SetGameMode(GameMode::TryWeapon);
    Scenes::Load("Gameplay");
    RunFor(0.7f);
    ASSERT_EQ(XLQ::Gameplay::GameplayManager::GameMode(), GameMode::TryWeapon);
    // A costume with an effect on stats is worn on purpose: the expected values come from hero and
    // level alone, so any costume bonus would show as a difference.
    set->costumeId = 2;
    auto& stats = Spawn();
    const Stats base = XLQ::Data::DataManager::GetBaseStatsFromHeroProperties(set->heroId, set->baseStatsLevel);
    Stats expected = base;
    expected.hp = base.hp * 100;
    EXPECT_EQ(stats.OriginStats(), expected);
    EXPECT_EQ(stats.CurrentStats(), expected);

    stats.UpdateStatsOnSwitchWeapon(
        {.weaponType = WeaponType::Spear, .weaponId = 0, .weaponStar = 1, .weaponLevel = 1});
    EXPECT_EQ(stats.OriginStats(), expected) << "a switch changes nothing in a try-out";
}

TEST_F(HeroStats, RegenerationComesTenSecondsAfterReadyThenEveryFive) {
    StartStage();
    auto& stats = Spawn();
    const float maximum = stats.OriginStats().hp, regen = stats.CurrentStats().regen;
    ASSERT_GT(regen, 0);
    Damage hit;
    // The wound is 2.5 times the regeneration, so two heals fit in whole and the third needs only
    // part of its amount. The checks fall at 9.8, 10.2, 15.2 and 20.2 s, each shortly before or
    // after a heal is due.
    hit.value = regen * 2.5f;
    stats.GetDamaged(hit);
    const float hurt = stats.CurrentStats().hp;

    RunFor(9.8f);
    EXPECT_EQ(stats.CurrentStats().hp, hurt) << "nothing in the first ten seconds";
    RunFor(0.4f);
    EXPECT_EQ(stats.CurrentStats().hp, hurt + regen);
    RunFor(5);
    EXPECT_EQ(stats.CurrentStats().hp, hurt + 2 * regen);
    RunFor(5);
    EXPECT_EQ(stats.CurrentStats().hp, maximum) << "the last heal stops at the maximum";
    std::vector<std::string> heals;
    for (const auto& text : Scenes::FindComponents<CombatTextLog>()) heals.push_back(text->Text());
    // Earlier texts have expired, leaving the one from the third heal. It names the full
    // regeneration even though the maximum cut the health gained.
    EXPECT_EQ(heals, (std::vector<std::string>{"+" + std::to_string(int(regen))})) << "it shows the regeneration";

    Damage lethal;
    lethal.value = Damage::oneHit;
    stats.GetDamaged(lethal);
    hub->Revival();
    stats.GetDamaged(hit);
    RunFor(9.8f);
    EXPECT_LT(stats.CurrentStats().hp, maximum) << "a new life starts the rhythm again";
}

TEST_F(HeroStats, ASwitchCarriesOnlyTheWeaponInHand) {
    ASSERT_FALSE(set->listEquipedWeapon.empty());
    EquipedWeaponStruct spear{.weaponType = WeaponType::Spear, .weaponId = 0, .weaponStar = 1, .weaponLevel = 1};
    // The bonus is looked up by weapon type in the equipped list, so the spear must be in it
    // before the switch.
    set->listEquipedWeapon.push_back(spear);
    auto& stats = Spawn();
    const Stats withSword = stats.OriginStats();

    stats.UpdateStatsOnSwitchWeapon(spear);
    const Stats bonus =
        XLQ::Data::DataManager::GetBonusStatsFromEquipedWeapon(set->listEquipedWeapon, WeaponType::Spear);
    const Stats swordBonus = XLQ::Data::DataManager::GetBonusStatsFromEquipedWeapon(
        set->listEquipedWeapon, set->listEquipedWeapon.front().weaponType);
    // The sword's share is taken out and the spear's put in; were bonuses to pile up, the attack
    // would still contain both.
    EXPECT_NEAR(stats.OriginStats().atk, withSword.atk - swordBonus.atk + bonus.atk, 1e-3f);
    EXPECT_EQ(stats.OriginStats().hp, withSword.hp) << "a weapon carries no hit points";

    hub->Revival();
    // Going back to the first weapon after a new life gives the first attack value again, so
    // neither the switch nor the revival leaves a remainder. The tolerance allows for float
    // rounding.
    stats.UpdateStatsOnSwitchWeapon(set->listEquipedWeapon.front());
    EXPECT_NEAR(stats.OriginStats().atk, withSword.atk, 1e-3f);
}

}  // namespace
