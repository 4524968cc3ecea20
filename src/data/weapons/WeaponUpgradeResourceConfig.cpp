/*
 * Works out upgrade costs from the authored star 0 amounts. Materials and prices are scaled by the
 * star, and the level-up price alone also grows with the level.
 */
#include "data/weapons/WeaponUpgradeResourceConfig.h"

#include "engine/content/Fields.h"

using XLQ::Data::AssetStruct;
namespace Amounts = XLQ::Data::Amounts;

namespace {

constexpr std::int64_t PRICE_PER_LEVEL = 50;

// Stars count from 0, so star 0 costs the base once and star 2 three times.
AssetStruct AtStar(const AssetStruct& base, int star) {
    return base.Times(Amounts::Add(star, 1));
}

// Takes the list by value, so the scaling never touches the authored amounts.
std::vector<AssetStruct> AtStar(std::vector<AssetStruct> materials, int star) {
    for (auto& material : materials) material = AtStar(material, star);
    return materials;
}

}  // namespace

void WeaponUpgradeResourceConfig::Describe(Engine::Fields& fields) {
    fields("levelResourceRequire", levelResourceRequire)("baseLevelUpPrice", baseLevelUpPrice);
    fields("starResourceRequire", starResourceRequire)("baseStarUpPrice", baseStarUpPrice);
}

std::vector<AssetStruct> WeaponUpgradeResourceConfig::GetUpgradeMatterial(int /*currLevel*/, int currStar) const {
    return AtStar(levelResourceRequire, currStar);
}

AssetStruct WeaponUpgradeResourceConfig::GetLevelUpPrice(int star, int level) const {
    const AssetStruct base = AtStar(baseLevelUpPrice, star);
    // The level part is added after the star scaling: a base of 100 at star 1 and level 3 costs
    // 200 + 150 = 350.
    return base.WithValue(base.Value() + PRICE_PER_LEVEL * level);
}

std::vector<AssetStruct> WeaponUpgradeResourceConfig::GetUpStarMatterial(int currStar) const {
    return AtStar(starResourceRequire, currStar);
}

AssetStruct WeaponUpgradeResourceConfig::GetUpgradeStarPrice(int currentStar) const {
    return AtStar(baseStarUpPrice, currentStar);
}
