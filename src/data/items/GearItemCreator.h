#pragma once

#include <map>
#include <vector>

#include "data/items/GearItemData.h"
#include "engine/scene/Math.h"

namespace Engine {
class Fields;
}

namespace XLQ {

/// A recipe for one random bonus stat.
struct CreatableAttributeStat {
    void Describe(Engine::Fields& fields);
    AttributeStat GetAttributeStatFromSelf() const;

    AttributeType attributeType = AttributeType::Attack;
    ValueType valueType = ValueType::Specific;
    Engine::Vec2 rangeValue{0};  ///< The lowest and the highest value.
};

namespace Data {

/// Makes new gear at random, always at level 0.
class GearItemCreator {
public:
    void Describe(Engine::Fields& fields);

    AttributeStat GetRandomAttributeStatByTier(GearTier gearTier) const;
    /// From 0 to 3, by the same rates for every tier.
    int GetNumberOfBonusAttributeByTier(GearTier gearTier) const;
    GearItem CreateRandomGearItemByTier(GearTier gearTier, int bonusAttributeCount) const;

    GearItem GetOneGearItemFromChest(bool isFreeChest) const;
    GearItems GetGearItemsFromSpecialChestMulti() const;
    /// The gear that a reward stands for: any design of the stack's tier, without bonus stats.
    GearItem CreateGearItemDataByAssetStruct(const AssetStruct& gearBaseStruct) const;

private:
    GearItem CreateChestGear(GearTier gearTier) const;

    float oneBonusAttributeRate = 0;  ///< In percent, as are the other two.
    float twoBonusAttributeRate = 0;
    float threeBonusAttributeRate = 0;
    std::map<GearTier, std::vector<CreatableAttributeStat>> gearsItemCreatableStats;
};

}  // namespace Data
}  // namespace XLQ
