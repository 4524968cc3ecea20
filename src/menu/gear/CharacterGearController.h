#pragma once

#include <vector>

#include "data/items/GearItemData.h"
#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"

namespace XLQ::Entry::Character {
class AllStatsPanel;
}

namespace XLQ::Entry::Heroes {
class UiSelectHero;
}

namespace XLQ::Entry::Gear {

class BulkSellController;
class GearInventoryController;
class GearItemDetailPanel;
class ModelGearController;
class UpgradeGearPanelController;

/// The gear screen: the hero of its carousel with the six pieces they wear, their stats, and the gear bag. A worn piece
/// opens its card to take it off or enhance it; a piece in the bag opens its card, compared with what the hero wears,
/// to put it on, enhance or sell it. All of it lives in the hero records and the player's stock, which save each
/// change; the screen keeps only the hero it shows.
///
/// Nothing is lost on the way: a piece is taken off only when the bag has room for it, and every action first checks
/// that the piece it was shown is still where it was.
class CharacterGearController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive);
    /// Shows another hero's gear: the carousel's listener. Open cards belong to the hero before, so they close.
    void OnSwitchHero(int heroId);
    void ShowAllGearSlots();
    void UpdateModelGearBySlot(Data::GearType gearType);

    void OnClickEquiped(const Data::GearItem& gear);
    void OnClickUnEquiped(const Data::GearItem& gear);
    void OnClickEnhance(const Data::GearItem& gear);
    void OnClickSell(const Data::GearItem& gear);
    void SellSelecteditem(const Data::AssetStruct& sellPrice);
    bool CheckUnlockCurrentHero();
    /// A piece of the bag was pressed.
    void ShowUnEquipedGearItem(const Data::GearItem& gear);
    void CloseAllDetailGearPanels();

    int CurrHeroId() const { return currHeroId; }
    GearInventoryController& Inventory() const { return *gearInventoryController; }
    ModelGearController& Model() const { return *modelGearController; }
    GearItemDetailPanel& EquipedDetail() const { return *equipedGearDetailPanel; }
    GearItemDetailPanel& NotEquipedDetail() const { return *notEquipedGearDetailPanel; }
    UpgradeGearPanelController& Upgrade() const { return *upgradeController; }
    Character::AllStatsPanel& StatsPanel() const { return *statsPanel; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnCloseUpgradeGearPanel(const Data::GearItem& gear);
    /// The carousel, found and set up on first use.
    Heroes::UiSelectHero& Carousel();
    /// After a change of what the hero wears: their stats, and the news of it for every combat power shown.
    void AfterGearChange();
    /// Closes the cards and redraws the screen, when a card's piece is no longer where it was.
    void Forget(const std::string& why);

    Engine::Ref<ModelGearController> modelGearController;
    Engine::Ref<GearInventoryController> gearInventoryController;
    Engine::Ref<Character::AllStatsPanel> statsPanel;
    Engine::Ref<GearItemDetailPanel> equipedGearDetailPanel, notEquipedGearDetailPanel;
    Engine::Ref<UpgradeGearPanelController> upgradeController;
    Engine::Ref<BulkSellController> bulkSell;
    Engine::Ref<Heroes::UiSelectHero> uiSelectHero;
    int currHeroId = 0;
};

}  // namespace XLQ::Entry::Gear
