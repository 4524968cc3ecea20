/*
 * Checks what is kept about each hero: unlocks, selection, costume, weapon, property levels and
 * worn gear, together with the prices of upgrades. The fixture writes an empty starting stock and
 * round prices, so the tests decide exactly what the player owns. Several tests change heroes
 * through the managers, then restart or sign out and compare what is left, and the last one joins
 * prices and stock to see when an upgrade is on offer.
 */
#include "core/config/ConfigAssetRegistry.h"
#include "core/events/AccountEvents.h"
#include "core/events/EventDispatcher.h"
#include "data/DataManager.h"
#include "data/heroes/HeroDataManager.h"
#include "data/heroes/PropertyUpgradeConfig.h"
#include "data/heroes/SkinCharacterDataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "support/EngineTest.h"

namespace {

using namespace XLQ::Data;
using enum BaseStatProperty;

constexpr int VEYKO = 0, KATA = 1;

struct HeroRecords : EngineTest {
    HeroRecords() {
        WriteContent("config/GameConfig", "initResources: []");
        WriteContent("config/PropertyUpgradeConfig", R"(
            startCoinRequire: [Asset, 1, 1000]
            startGemRequire: [Asset, 2, 10]
            startChaosMat: [Item, 7, 3]
            startAttackMat: [Item, 1, 20]
            startDefenseMat: [Item, 2, 20]
            startHPMat: [Item, 3, 20]
            startCritRateMat: [Item, 4, 20]
            startCritDmgMat: [Item, 5, 20]
            startRegenMat: [Item, 6, 20])");
    }

    // Both helpers ask DataManager anew on each call, so code that runs after Restart does not
    // hold on to a manager from before it.
    static Character::HeroDataManager& Heroes() { return DataManager::Instance().HeroDataManager(); }
    static SkinCharacterDataManager& Costumes() { return DataManager::Instance().SkinCharDataManager(); }

    // Raising a level here costs nothing: the stock starts empty and the levels still go up. Tests
    // can therefore reach a level without first gaining the materials.
    static void LevelUp(BaseStatProperty property, int times) {
        for (int i = 0; i < times; ++i) Heroes().LevelUpProperty(property, VEYKO);
    }

    // Changes at least one value of each kind that ExpectFirstStart looks at for KATA. The gear
    // level comes after EquipGear because it is set through the slot and needs a worn piece there;
    // 2601 is a ring by its hundreds digit 6.
    static void MakeProgress() {
        Heroes().UnlockCharacter(KATA);
        Heroes().SelectHero(KATA);
        Heroes().SelectWeaponToUse(KATA, WeaponType::TSwords, 0);
        Heroes().LevelUpProperty(HP, KATA);
        Costumes().UnlockCostume(KATA, 1);
        Heroes().EquipCostume(KATA, 1);
        Heroes().EquipGear(std::make_shared<GearItemData>(2601), KATA);
        Heroes().ChangeCurrentEquipedGearLevelData(GearType::Ring, 3, 40, KATA);
    }

    static void ExpectFirstStart() {
        EXPECT_EQ(Heroes().GetAllHeroId(), (std::vector{VEYKO, KATA}));
        EXPECT_EQ(Heroes().GetSelectedHeroId(), VEYKO);
        EXPECT_TRUE(Heroes().GetHeroDataById(VEYKO).IsUnlocked());
        EXPECT_FALSE(Heroes().GetHeroDataById(KATA).IsUnlocked());
        EXPECT_EQ(Heroes().GetSelectedWeaponType(KATA), WeaponType::Claw);
        EXPECT_EQ(Heroes().GetPropertyLevel(HP, KATA), 0);
        EXPECT_FALSE(Heroes().GetEquipedGearBySlot(GearType::Ring, KATA));
        EXPECT_TRUE(Costumes().IsCostumeUnlocked(VEYKO, 0));
        EXPECT_TRUE(Costumes().IsCostumeUnlocked(KATA, 0));
        EXPECT_FALSE(Costumes().IsCostumeUnlocked(KATA, 1));
    }
};

TEST_F(HeroRecords, ProgressOutlastsARestart) {
    // There is no call to SaveData before the restart, so each of these changes has to reach the
    // save by itself.
    MakeProgress();
    Restart();
    EXPECT_EQ(Heroes().GetSelectedHeroId(), KATA);
    EXPECT_TRUE(Heroes().GetHeroDataById(KATA).IsUnlocked());
    EXPECT_TRUE(Costumes().IsCostumeUnlocked(KATA, 1));
    EXPECT_FALSE(Costumes().IsCostumeUnlocked(VEYKO, 1));
    EXPECT_EQ(Heroes().GetSelectedCostumeId(KATA), 1);
    EXPECT_EQ(Heroes().GetSelectedWeaponType(KATA), WeaponType::TSwords);
    EXPECT_EQ(Heroes().GetPropertyLevel(HP, KATA), 1);
    const auto ring = Heroes().GetEquipedGearBySlot(GearType::Ring, KATA);
    ASSERT_TRUE(ring);
    EXPECT_EQ(std::tuple(ring->gearItemId, ring->level, ring->exp), std::tuple(2601, 3, 40));
}

TEST_F(HeroRecords, SigningOutGivesTheHeroesOfAFirstStart) {
    ExpectFirstStart();
    MakeProgress();
    GameEvent::EventDispatcher::Instance().Dispatch(XLQ::Events::SignOutEvent{});
    ExpectFirstStart();
    // Saving after the sign-out and then restarting shows that the reset state is what gets
    // stored, and that the old progress does not come back from disk.
    Heroes().SaveData();
    Restart();
    ExpectFirstStart();
}

TEST_F(HeroRecords, AHeroWhoBecomesFreeIsUnlockedInOldSaves) {
    // Confirms that KATA is locked under the old config. The restart then makes the game read the
    // changed config together with the existing records, and the new default has to win over the
    // stored lock.
    ASSERT_FALSE(Heroes().GetHeroDataById(KATA).IsUnlocked());
    WriteContent("config/HeroConfig/HeroConfig_1", R"(
        heroId: 1
        propertyConfig: HeroPropertyConfig/HeroPropertyConfig_1
        usableWeaponTypes: [Sword]
        defaultUnlock: true)");
    Restart();
    EXPECT_TRUE(Heroes().GetHeroDataById(KATA).IsUnlocked());
}

TEST_F(HeroRecords, TheCapRisesOnlyWhenEveryPropertyHasReachedIt) {
    // Leaves Regen at 4, one short of the first cap of 5, so the first raise must change nothing.
    // One more level completes the set and the cap moves on to 10.
    for (const auto property : ALL_BASE_STAT_PROPERTIES) LevelUp(property, property == Regen ? 4 : 5);
    Heroes().RaiseMaxLevelProperty(VEYKO);
    EXPECT_EQ(Heroes().GetMaxPropertyLevel(VEYKO), 5);
    LevelUp(Regen, 1);
    Heroes().RaiseMaxLevelProperty(VEYKO);
    EXPECT_EQ(Heroes().GetMaxPropertyLevel(VEYKO), 10);
}

TEST_F(HeroRecords, AWornSlotMustBeEmptiedFirst) {
    const auto worn = std::make_shared<GearItemData>(1501), other = std::make_shared<GearItemData>(2501);
    Heroes().EquipGear(worn, VEYKO);
    // Equipping does not swap: the second pair is refused with an error and the first stays on
    // until the slot is emptied.
    Heroes().EquipGear(other, VEYKO);
    ExpectError("Unequiped item at slot Boots first");
    EXPECT_EQ(Heroes().GetEquipedGearBySlot(GearType::Boots, VEYKO), worn);
    Heroes().UnequipGearBySlot(GearType::Boots, VEYKO);
    Heroes().EquipGear(other, VEYKO);
    EXPECT_EQ(Heroes().GetEquipedGearBySlot(GearType::Boots, VEYKO), other);
}

TEST_F(HeroRecords, PricesStepUpWithEachTierAndNeverWrap) {
    const auto& prices = *ConfigAssetRegistry::PropertyUpgradeConfig();
    constexpr int TOP = Amounts::MAX;
    // Prices change at every fifth level from 10 on. Each step fits adding a fixed amount and then
    // 10 percent, rounded down: coins go (1000 + 100) * 1.1 = 1210 and (1210 + 100) * 1.1 = 1441,
    // the HP material (20 + 10) * 1.1 = 33 and (33 + 10) * 1.1 = 47. By level 2000 such growth is
    // far beyond an int, so every price stands at the maximum.
    const struct {
        int level, coins, gems, chaos, hpMaterial;
    } cases[] = {
        {1, 1000, 10, 3, 20},  {9, 1000, 10, 3, 20},       {10, 1210, 12, 4, 33},     {14, 1210, 12, 4, 33},
        {15, 1441, 14, 5, 47}, {2000, TOP, TOP, TOP, TOP}, {TOP, TOP, TOP, TOP, TOP},
    };
    for (const auto& [level, coins, gems, chaos, hpMaterial] : cases) {
        SCOPED_TRACE(level);
        EXPECT_EQ(prices.GetAssetUpgradeRequire(HP, 0, level), AssetStruct(AssetType::Asset, 1, coins));
        EXPECT_EQ(prices.GetAssetRaiseMaxLevelRequire(level), AssetStruct(AssetType::Asset, 2, gems));
        EXPECT_EQ(prices.GetChaosMaterialNeed(0, level), AssetStruct(AssetType::Item, 7, chaos));
        EXPECT_EQ(prices.GetMaterialNeed(HP, 0, level), AssetStruct(AssetType::Item, 3, hpMaterial));
    }
}

TEST_F(HeroRecords, TheRedDotShowsOnlyAnUpgradeThatCanBeBought) {
    auto& stock = DataManager::Instance().PlayerResourceManager();
    const AssetStruct gems(AssetType::Asset, 2, 10);
    stock.SetAssetToValue(gems);
    // The gems would pay for a raise, but no property has reached the cap yet, so there is nothing
    // to buy with them.
    EXPECT_FALSE(Heroes().IsAvailableToUpgrade(VEYKO)) << "A new hero's cap cannot be raised";

    // Exactly the price of one Regen level: coins, chaos material and item 6. One affordable
    // property is enough for the dot.
    const std::vector<AssetStruct> levelUp{
        {AssetType::Asset, 1, 1000}, {AssetType::Item, 7, 3}, {AssetType::Item, 6, 20}};
    stock.GainAssets(levelUp, false, false);
    EXPECT_TRUE(Heroes().IsAvailableToUpgrade(VEYKO));
    for (const auto& part : levelUp) {
        // Takes a single unit of one part and puts it back afterwards, so each round is short of
        // just that part.
        stock.ConsumeAsset(part.WithValue(1));
        EXPECT_FALSE(Heroes().IsAvailableToUpgrade(VEYKO)) << "Short of " << part.AssetId();
        stock.SetAssetToValue(part);
    }

    // With every property at the cap no level can be bought, although its price is still in stock.
    // The dot now depends on the gems alone, and 9 of the 10 are not enough.
    for (const auto property : ALL_BASE_STAT_PROPERTIES) LevelUp(property, 5);
    EXPECT_TRUE(Heroes().IsAvailableToUpgrade(VEYKO));
    stock.ConsumeAsset(gems.WithValue(1));
    EXPECT_FALSE(Heroes().IsAvailableToUpgrade(VEYKO));
}

}  // namespace
