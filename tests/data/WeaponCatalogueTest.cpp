/*
 * Checks lookups in the weapon catalogue and the cost of raising weapons. Each test writes a small
 * catalogue as content and then reads it through the registry, so the expected numbers can be
 * worked out from the text above them.
 */
#include "core/config/ConfigAssetRegistry.h"
#include "data/weapons/Weapon.h"
#include "data/weapons/WeaponCollection.h"
#include "data/weapons/WeaponUpgradeResourceConfig.h"
#include "support/EngineTest.h"

namespace {

using XLQ::Data::AssetStruct;
using Stacks = std::vector<AssetStruct>;
using WeaponCatalogue = EngineTest;

TEST_F(WeaponCatalogue, GivesTheFirstMatchAndThrowsForTheRest) {
    WriteContent("config/WeaponConfig/WeaponCollection", R"(
        listWeaponTypeConfigs:
          - weaponType: Spear
            weaponConfigs:
              - {weaponType: Spear, weaponName: First, avatarListByStar: [icons/weapons/spear0, icons/weapons/spear1]}
              - {weaponType: Spear, weaponName: Second})");
    const auto& weapons = *ConfigAssetRegistry::WeaponCollection();
    const auto& spear = weapons.GetWeaponConfig(WeaponType::Spear, 0);
    EXPECT_EQ(spear.WeaponName(), "First");
    EXPECT_EQ(spear.GetAvatarByStar(0).Name(), "icons/weapons/spear0");
    // A star beyond the list takes the last avatar.
    EXPECT_EQ(spear.GetAvatarByStar(4).Name(), "icons/weapons/spear1");
    EXPECT_TRUE(weapons.GetDefaultWeapon(WeaponType::Spear).IsAvailable());

    EXPECT_THROW(weapons.GetWeaponConfig(WeaponType::Claw, 0), std::out_of_range);
    // The list has two spears, yet 1 finds none, so this number is not a position in the list.
    // Both spears answer to 0, and the first one wins.
    EXPECT_THROW(weapons.GetWeaponConfig(WeaponType::Spear, 1), std::out_of_range);
    EXPECT_THROW(spear.GetPropertyStatByLevel(BaseStatProperty::HP, 0, 0), std::logic_error);
}

TEST_F(WeaponCatalogue, CostsGrowWithTheStar) {
    WriteContent("config/WeaponConfig/WeaponUpgradeResourceConfig", R"(
        levelResourceRequire: [[Item, 10, 2], [Item, 11, 3]]
        baseLevelUpPrice: [Asset, 1, 300]
        starResourceRequire: [[Item, 9, 10]]
        baseStarUpPrice: [Asset, 2, 50])");
    const auto& costs = *ConfigAssetRegistry::WeaponUpgradeResourceConfig();
    EXPECT_EQ(costs.GetLevelUpPrice(0, 0), AssetStruct(AssetType::Asset, 1, 300));
    EXPECT_EQ(costs.GetLevelUpPrice(2, 7).Value(), 1250);
    // A price too large for its type stops at the maximum.
    EXPECT_EQ(costs.GetLevelUpPrice(10'000'000, 7).Value(), XLQ::Data::Amounts::MAX);
    // Amounts are multiplied by the star plus one: at star 3, 2 becomes 8 and 3 becomes 12. The
    // star materials and the star price follow the same rule, with 10 * 4 = 40 and 50 * 2 = 100.
    EXPECT_EQ(costs.GetUpgradeMatterial(17, 3), (Stacks{{AssetType::Item, 10, 8}, {AssetType::Item, 11, 12}}));
    EXPECT_EQ(costs.GetUpStarMatterial(3), (Stacks{{AssetType::Item, 9, 40}}));
    EXPECT_EQ(costs.GetUpgradeStarPrice(1), AssetStruct(AssetType::Asset, 2, 100));
}

}  // namespace
