/*
 * Pins down the arithmetic that turns levels, costumes, weapons and gear into stats, combat power
 * and damage. The first tests call the formulas directly with round numbers. The Loadout tests
 * write small catalogues, change the player's records through the managers, let the hub gather
 * them into an attribute set and have DataManager's static functions sum that set. The same curve
 * figures, such as 181.25 and 190.3125, turn up in both halves.
 */
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/stats/PropertyStatUtils.h"
#include "data/story/StoryDataManager.h"
#include "data/weapons/WeaponDataManager.h"
#include "support/EngineTest.h"

namespace {

using namespace XLQ;
using namespace XLQ::Data;
using namespace XLQ::Utilities::PropertyStatUtils;
using Combat::Stats;

TEST(StatCurves, PropertiesStepUpAtEachCap) {
    // 1.05f lies just below 1.05, so the last two come out one float step low.
    const struct {
        // Each tier has five levels, and a level adds 5 more than in the tier before. From 100,
        // level 5 gives 100 + 5 * 5 = 125. Raising the cap to 10 multiplies that by 1.05 to
        // 131.25, and each level now adds 10: 141.25 at level 6, 181.25 at level 10. The cap is
        // needed beside the level, because level 5 can mean 125 or 131.25.
        int level, cap;
        float stat;
    } cases[] = {
        {0, 5, 100},       {5, 5, 125},         {5, 10, 131.25f},    {6, 10, 141.25f},
        {10, 10, 181.25f}, {10, 15, 190.3125f}, {11, 15, 205.3125f},
    };
    for (const auto& [level, cap, stat] : cases)
        EXPECT_FLOAT_EQ(CalculatePropertyStat(100, 5, 1.05f, level, cap), stat) << level << " of " << cap;
}

TEST(StatCurves, ALevelAloneLiesUnderTheEndOfItsTier) {
    const struct {
        // A level at the end of a tier stays in it: 5 gives 5, while 7 gives 10. Level 0 counts to
        // the first tier. The last row must stop at the maximum instead of running past it.
        int level, cap;
    } cases[] = {{0, 5}, {5, 5}, {7, 10}, {-3, 5}, {-5, 0}, {Amounts::MAX, Amounts::MAX}};
    for (const auto& [level, cap] : cases) EXPECT_EQ(GetMaxPropertyLevelAtLevel(level), cap) << level;
}

TEST(StatCurves, WeaponsStepUpAtEachStar) {
    const struct {
        // The level starts again at each star, after 20 levels. Star 1 takes the full 200 times
        // 1.5 and adds 10 a level, so level 1 gives 310. Star 2 takes 300 + 20 * 10 = 500 times
        // 1.5 and adds 15 a level, so level 3 gives 795.
        int level, star;
        float stat;
    } cases[] = {{0, 0, 100}, {20, 0, 200}, {1, 1, 310}, {3, 2, 795}};
    for (const auto& [level, star, stat] : cases)
        EXPECT_EQ(CalculatePropertyStatWeapon(100, 5, 1.5f, level, star), stat) << level << " at star " << star;
}

TEST(StatBonuses, CombatPowerWeighsEachStat) {
    EXPECT_EQ((Stats{.hp = 100, .atk = 100, .critChance = 100, .critDamage = 100, .def = 10, .regen = 50})
                  .CalculateCpFromStats(),
              3650);
}

TEST(StatBonuses, CostumeBonusesCompound) {
    const auto bonus = DataManager::GetBonusStatsFromBonusRatio(
        {.hp = 7, .atk = 100}, {{BaseStatProperty::Attack, 0.1f}, {BaseStatProperty::Attack, 0.2f}});
    // The ratios multiply: 100 * 1.1 * 1.2 = 132, and the result is the gain of 32, not 30. Hp has
    // no ratio, so it adds nothing, and the base itself is not part of the bonus.
    EXPECT_EQ(bonus, Stats{.atk = 32});
    EXPECT_EQ((BonusStatByRatio{BaseStatProperty::HP, 0.15f}).ToString(), "15%");
}

TEST(StatBonuses, AGearStatAddsToItsOwnField) {
    using enum AttributeType;
    // The fields all differ, so a share taken from the wrong one shows. Percent takes a share of
    // the field, as 0.1 of 200 is 20, while Specific adds the number as it stands.
    const Stats base{.hp = 10, .atk = 200, .critChance = 30, .critDamage = 40, .def = 50, .regen = 60};
    const struct {
        AttributeStat stat;
        Stats bonus;
    } cases[] = {
        {{Attack, ValueType::Percent, 0.1f}, {.atk = 20}},
        {{Attack, ValueType::Specific, 0.1f}, {.atk = 0.1f}},
        {{Def, ValueType::Percent, 0.5f}, {.def = 25}},
        {{Hp, ValueType::Percent, 0.5f}, {.hp = 5}},
        {{CritRate, ValueType::Percent, 0.5f}, {.critChance = 15}},
        {{CritDmg, ValueType::Percent, 0.5f}, {.critDamage = 20}},
        {{Regen, ValueType::Percent, 0.5f}, {.regen = 30}},
        {{CritRatePoint, ValueType::Specific, 9}, {}},
    };
    for (const auto& [stat, bonus] : cases)
        EXPECT_EQ(DataManager::GetBonusStatsFromAttributeStat(base, stat), bonus) << Engine::NameOf(stat.attributeType);
    // Unlike the bonus functions, this gives the whole stat: 200 + 20.
    EXPECT_EQ(base.GetStatValueByAttributeStat({Attack, ValueType::Percent, 0.1f}), 220);
    // A type outside the enum throws, whereas CritRatePoint above is accepted and gives an empty
    // bonus.
    EXPECT_THROW(DataManager::GetBonusStatsFromAttributeStat(base, {AttributeType{8}}), std::out_of_range);
}

using DamageTaken = EngineTest;

TEST_F(DamageTaken, DefenceSoftensAndCriticalHitsMultiply) {
    EXPECT_EQ(CalculateDamageTaken(1000, 0, 0, 0).value, 1000);
    // About 1000 / 1.06, so a thousand points of defence take off less than six percent.
    EXPECT_NEAR(CalculateDamageTaken(1000, 1000, 0, 0).value, 943.4, 0.01);
    // With 700'000 points each hit is critical, as the next test shows, so the factor of 1.6 does
    // not depend on luck.
    EXPECT_FLOAT_EQ(CalculateDamageTaken(1000, 0, 700'000, 33'000).value, 1600);
}

TEST_F(DamageTaken, CriticalChanceCountsInThousands) {
    const auto critsIn10000 = [](float points) {
        int crits = 0;
        for (int hit = 0; hit < 10'000; ++hit) crits += CalculateDamageTaken(1, 0, points, 0).isCrit;
        return crits;
    };
    EXPECT_EQ(critsIn10000(6999), 0);
    // The chance is about one in eleven. A margin of 90 is some three standard deviations of such
    // a count.
    EXPECT_NEAR(critsIn10000(70'000), 909, 90);
    EXPECT_EQ(critsIn10000(700'000), 10'000);
}

/// Veyko on the default curves, with small round catalogues.
struct Loadout : EngineTest {
    Loadout() {
        WriteContent("config/HeroPropertyConfig/HeroPropertyConfig_0", "{}");
        WriteContent("config/WeaponConfig/WeaponCollection", R"(
            listWeaponTypeConfigs:
              - {weaponType: Sword, weaponConfigs: [{weaponType: Sword, startAttackProp: 40}]}
              - {weaponType: Spear, weaponConfigs: [{weaponType: Spear, startAttackProp: 70}]})");
        WriteContent("config/SkinConfig/SkinCharacterCollection", R"(
            costumeCollections:
              - {skinOfHeroId: 0, skinId: 0}
              - {skinOfHeroId: 0, skinId: 1, listBonusStatByRatio: [{stat: Attack, ratio: 0.5}]})");
        WriteContent("config/GearItemDatabase",
                     "commonGears: [{itemId: 1301, baseGearStats: [[Attack, Specific, 50]]}]");
    }

    // A member initializer runs before the constructor's body, so the hub is fetched first and the
    // catalogues are written after it, yet before a test uses them.
    DataManager& hub = DataManager::Instance();
};

TEST_F(Loadout, SumsPropertiesCostumeWeaponAndGear) {
    auto gloves = std::make_shared<GearItemData>(1301);
    gloves->level = 10;
    gloves->AddAttributeState({AttributeType::Attack, ValueType::Percent, 0.25f});
    auto& heroes = hub.HeroDataManager();
    heroes.EquipGear(gloves, 0);
    heroes.EquipCostume(0, 1);
    hub.WeaponDataManager().UpgradeLevel(WeaponType::Sword);

    auto set = hub.GetPlayerHeroAttributeSet(-1);
    // Attack is 100 from the hero, 50 from the costume's half, 45 from the sword at level 1 (40 +
    // 5), and 125 from the gloves: their flat 50 has grown to 100 at level 10, and their 25
    // percent is taken of the hero's bare 100. The total is 320.
    const Stats expected{
        .hp = 100, .atk = 100 + 50 + 45 + (100 + 25), .critChance = 205, .critDamage = 205, .def = 10, .regen = 50};
    EXPECT_EQ(DataManager::CalculateStatsFromHeroAttributeSet(set), expected);
    EXPECT_EQ(DataManager::CalculateCpFromAttributeSet(set), 8155);
    // Costume and weapon are left out here: 100 + 125.
    EXPECT_EQ(heroes.GetCalculateStatsFromGears(heroes.GetHeroStats(0), set.equipedGearData).atk, 225);

    set.defaultWeaponType = WeaponType::Spear;  // Not carried, so it adds nothing.
    // The 320 from above without the sword's 45.
    EXPECT_EQ(DataManager::CalculateStatsFromHeroAttributeSet(set).atk, 275);
    set.costumeId = 9;
    EXPECT_THROW(DataManager::CalculateStatsFromHeroAttributeSet(set), std::out_of_range);
}

TEST_F(Loadout, CountsARaisedCapOnlyFromTheNextLevel) {
    auto& heroes = hub.HeroDataManager();
    for (int level = 1; level <= 10; ++level) {
        for (const auto property : ALL_BASE_STAT_PROPERTIES) heroes.LevelUpProperty(property, 0);
        // Called after each level, but the figures below fit a cap of 15, so calls made short of
        // the cap change nothing.
        heroes.RaiseMaxLevelProperty(0);
    }
    const auto inLoadout = [&] {
        return DataManager::GetBaseStatsFromHeroProperties(0, hub.GetPlayerHeroAttributeSet(0).baseStatsLevel).atk;
    };
    // The hero's own record knows that the cap was raised to 15, which brings the step up at once.
    // The attribute set carries levels alone, so level 10 is still read as the end of its tier and
    // gives 181.25. At level 11 both agree.
    EXPECT_FLOAT_EQ(heroes.GetHeroStats(0).atk, 190.3125f);
    EXPECT_EQ(inLoadout(), 181.25f);
    heroes.LevelUpProperty(BaseStatProperty::Attack, 0);
    EXPECT_FLOAT_EQ(heroes.GetHeroStats(0).atk, 205.3125f);
    EXPECT_FLOAT_EQ(inLoadout(), 205.3125f);
}

TEST_F(Loadout, CarriesTheSecondWeaponOnceTheStoryOpensIt) {
    using Weapons = std::vector<EquipedWeaponStruct>;
    hub.WeaponDataManager().SetCheatWeaponStat(WeaponType::Spear, 2, 7);
    // The spear already has its raised stats, but it stays out of the set until the story allows a
    // second weapon.
    EXPECT_EQ(hub.GetPlayerHeroAttributeSet(0).listEquipedWeapon, (Weapons{{WeaponType::Sword}}));

    for (int stage = 1; stage <= 12; ++stage) hub.StoryDataManager().RecordStagePoint(1, stage, 3);
    EXPECT_EQ(hub.GetPlayerHeroAttributeSet(0).listEquipedWeapon,
              (Weapons{{WeaponType::Sword}, {WeaponType::Spear, 0, 2, 7}}));
    // Choosing the spear for the first place moves the sword to the second instead of dropping it.
    hub.HeroDataManager().SelectWeaponToUse(0, WeaponType::Spear, 0);
    EXPECT_EQ(hub.GetPlayerHeroAttributeSet(0).listEquipedWeapon,
              (Weapons{{WeaponType::Spear, 0, 2, 7}, {WeaponType::Sword}}));
}

TEST_F(Loadout, CombatPowerStopsAtTheTopOfItsRange) {
    // Level 1000 lies 200 tiers up, and each tier compounds, so the power outgrows the range and
    // must stop at its top.
    const HeroAttributeSet set{.baseStatsLevel = {{BaseStatProperty::Attack, 1000}}};
    EXPECT_EQ(DataManager::CalculateCpFromAttributeSet(set), Amounts::MAX);
}

}  // namespace
