#pragma once

#include <map>
#include <vector>

#include "data/items/GearItemData.h"
#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Gear {

class BulkSellController;

/// One filter switch of the bulk sale: a tier, or a kind of gear.
class ToggleBulkSell final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Wires the switch to the panel, once.
    void SetController(BulkSellController& controller);
    /// Tells the panel the switch's state.
    void OnValueChange(bool isOn);
    /// Turns the switch off and leaves its tier or kind out of the panel's filter.
    void SetOffToggle();
    bool IsSelectByRank() const { return isSelectByRank; }
    Engine::Toggle& Toggle() const { return *myTg; }

private:
    bool isSelectByRank = false;  ///< A tier's switch; otherwise a kind's.
    Data::GearType gearType = Data::GearType::Helmet;
    Data::GearTier gearTier = Data::GearTier::Common;
    Engine::Ref<BulkSellController> myController;
    Engine::Ref<Engine::Toggle> myTg;
};

/// The bulk sale, a pop-up of the gear screen: sells at once every piece in the bag whose tier and kind are both
/// switched on. It shows how many pieces that is and what they fetch, asks, then takes them from the bag, pays and
/// shows what was earned. Worn gear is never offered. Each opening starts with every switch off.
class BulkSellController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Showing starts afresh: every switch off and the bag read again.
    void SetActive(bool isActive);
    void OnSelectGearRank(Data::GearTier tier, bool isAdd);
    void OnSelectGearType(Data::GearType type, bool isAdd);
    void SelectGear();
    void UpdateSalePrice();
    void UpdateCache();
    void SellClick();
    void BulkSell();
    void Close() { SetActive(false); }

    const Data::GearItems& Selected() const { return listItemSelected; }
    const Data::AssetStruct& SalePrice() const { return salePrice; }
    const std::vector<Engine::Ref<ToggleBulkSell>>& Toggles() const { return allToggle; }

private:
    void Open();

    std::vector<Data::GearTier> tierSelected;
    std::map<Data::GearType, Data::GearItems> cacheGearbyType;
    std::map<Data::GearType, Data::GearItems> listSelectedbyType;
    Data::GearItems listItemSelected;
    Data::AssetStruct salePrice;
    Engine::Ref<Engine::UiText> totalPriceTxt, totalItemTxt;
    std::vector<Engine::Ref<ToggleBulkSell>> allToggle;
    bool isWired = false;
};

}  // namespace XLQ::Entry::Gear
