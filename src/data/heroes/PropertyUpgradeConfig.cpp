/*
 * Works out what a hero's level-ups and cap raises cost, and how much of the materials the player
 * holds. Each price is a GrowingPrice, whose start names the asset and the first amount, and At
 * steps it up by tier. The public getters differ in the price and multiplier they choose and in
 * whether callers pass a cap or a level. Amounts held are looked up in the player's stock by the
 * type and id of the start price.
 */
#include "data/heroes/PropertyUpgradeConfig.h"

#include <fmt/core.h>

#include <stdexcept>

#include "data/DataManager.h"
#include "data/heroes/HeroPropertyConfig.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"

namespace XLQ::Data {
namespace {

// The value in the given struct plays no part here; its type and id pick the asset.
int Owned(const AssetStruct& material) {
    return DataManager::Instance().PlayerResourceManager().GetAsset(material.AssetType(), material.AssetId());
}

}  // namespace

void PropertyUpgradeConfig::Describe(Engine::Fields& fields) {
    // These names refer to the array's own elements, so reading a field writes into materials.
    // Their order has to match the enum's values, because MaterialOf uses the property as an
    // index.
    auto& [attack, defense, hp, critRate, critDmg, regen] = materials;
    fields("startAttackMat", attack.start)("raiseAttackMat", attack.raise);
    fields("startDefenseMat", defense.start)("raiseDefenseMat", defense.raise);
    fields("startHPMat", hp.start)("raiseHPMat", hp.raise);
    fields("startCritRateMat", critRate.start)("raiseCritRateMat", critRate.raise);
    fields("startCritDmgMat", critDmg.start)("raiseCritDmgMat", critDmg.raise);
    fields("startRegenMat", regen.start)("raiseRegenMat", regen.raise);
    fields("raiseMatMul", raiseMatMul);
    fields("startChaosMat", chaos.start)("raiseChaos", chaos.raise)("raiseChaosMul", raiseChaosMul);
    fields("startCoinRequire", coin.start)("raiseCoinRequire", coin.raise)("raiseCoinMul", raiseCoinMul);
    fields("startGemRequire", gem.start)("raiseGemRequire", gem.raise)("raiseGemMul", raiseGemMul);
}

AssetStruct PropertyUpgradeConfig::GrowingPrice::At(int maxLevel, float mul) const {
    // Integer division drops the remainder: 5 to 9 give no steps, 10 to 14 give one. Below 5 the
    // result is -1, the loop does not run and the start price stands.
    const int steps = maxLevel / HeroPropertyConfig::SUB_LEVEL_COUNT - 1;
    int amount = start.Value();
    // With a start of 100, a raise of 100 and a multiplier of 1.1, a maxLevel of 10 costs (100 +
    // 100) * 1.1 = 220, and 15 costs (220 + 100) * 1.1 = 352. Fractions are dropped at every step,
    // not once at the end. The loop stops early when the amount reaches Amounts::MAX.
    for (int step = 0; step < steps && amount < Amounts::MAX; ++step)
        amount = Amounts::Truncate(mul * static_cast<float>(Amounts::Add(raise, amount)));
    return start.WithValue(amount);
}

const PropertyUpgradeConfig::GrowingPrice& PropertyUpgradeConfig::MaterialOf(BaseStatProperty property) const {
    const auto index = static_cast<std::size_t>(property);
    if (index >= materials.size())
        throw std::out_of_range(fmt::format("Missing property {}", static_cast<int>(property)));
    return materials[index];
}

AssetStruct PropertyUpgradeConfig::GetAssetRaiseMaxLevelRequire(int maxLevel) const {
    return gem.At(maxLevel, raiseGemMul);
}

// The price is the same for all properties. With the level being bought as maxLevel, levels 1 to 9
// cost the start price and level 10 is the first to cost more.
AssetStruct PropertyUpgradeConfig::GetAssetUpgradeRequire(BaseStatProperty, int /*currentLevel*/, int maxLevel) const {
    return coin.At(maxLevel, raiseCoinMul);
}

AssetStruct PropertyUpgradeConfig::GetChaosMaterialNeed(int /*propLevel*/, int maxPropLevel) const {
    return chaos.At(maxPropLevel, raiseChaosMul);
}

AssetStruct PropertyUpgradeConfig::GetMaterialNeed(BaseStatProperty property, int /*propLevel*/,
                                                   int maxPropLevel) const {
    return MaterialOf(property).At(maxPropLevel, raiseMatMul);
}

int PropertyUpgradeConfig::ChaosOwned() const {
    return Owned(chaos.start);
}

int PropertyUpgradeConfig::MatertialOwned(BaseStatProperty property) const {
    return Owned(MaterialOf(property).start);
}

}  // namespace XLQ::Data
