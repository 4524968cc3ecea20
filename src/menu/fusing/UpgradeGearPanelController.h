#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/items/GearItemData.h"
#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Character {
class TextStat;
}

namespace XLQ::Entry::Gear {

/// The fusing panel of the gear screen: raises one piece of gear by melting other pieces of the bag into it. Each
/// ticked piece adds its fuse exp; before anything is spent the panel shows the level the piece will reach, the exp
/// left in that level, its main stat there and the price. Fusing stores the new level and exp on the piece, where
/// it is (on a hero or in the bag), takes the ticked pieces from the bag and charges the price.
///
/// The panel acts only on what it shows: when the piece, or a ticked one, is no longer where it was, it says so and
/// spends nothing.
class UpgradeGearPanelController final : public Engine::Component {
public:
    static constexpr std::string_view LEVEL_FORMAT = "Lv. {0}/{1}";
    static constexpr std::string_view LEVEL_UP_FORMAT = "Lv. <color=#13FF00FF>{0}</color>/{1}";
    static constexpr std::string_view EXP_BONUS_FORMAT = "{0}% <color=#13FF00FF>(+ {1} Lvl)</color>";
    static constexpr std::string_view MAX_LEVEL = "MAX LEVEL";
    static constexpr std::string_view MAX_LEVEL_TOAST = "Item max level enhance";

    void Describe(Engine::Fields& fields) override;

    /// Opens the panel on `gear`, with nothing ticked. `heroId` is the hero whose worn gear it may be.
    void ShowGearDetail(Data::GearItem gear, int heroId);
    /// Ticks or unticks a piece of the material grid.
    void OnClickGearItem(UI::AssetSlotView& gearSlot);
    void EnhanceClick();
    /// Hides the panel, then tells the gear screen.
    void Close();
    /// Whether the hero `heroId` wears this very piece.
    bool IsGearIsEquip(const Data::GearItem& gear) const;
    void SetActive(bool active);
    bool IsShown() const;

    std::function<void()> onClose;

    const Data::GearItem& CurrGearSelected() const { return currGearSelected; }
    int NewLevel() const { return newLevel; }
    int RemainExp() const { return remainExp; }
    int TotalExp() const { return totalExp; }
    const Data::AssetStruct& UpgradePrice() const { return upgradePrice; }
    const Data::GearItems& Selected() const { return listSelectedItemData; }
    const std::vector<Engine::Ref<UI::AssetSlotView>>& Materials() const { return listSlotViews; }

private:
    void OnDisabled() override;
    void GiveBackSlots();
    void FillMaterials();
    /// Walks the ticked exp through the levels and shows where it ends, and the price.
    void PreShowStat();

    Engine::Ref<UI::AssetSlotView> gearSlotView;
    Engine::Ref<Engine::UiText> txtGearRank, txtGearName, txtGearLevel, txtGearExpPercent;
    Engine::Ref<Engine::UiImage> imgGearExpProgress;
    Engine::Ref<Character::TextStat> mainStatTxt, upgradedMainStatTxt;
    Engine::Ref<Engine::SceneObject> layout;
    /// Shown in place of the grid when the bag has nothing to melt.
    Engine::Ref<Engine::SceneObject> emptyNote;
    Engine::Ref<UI::AssetSlotView> priceTxt;

    int newLevel = 0;
    int remainExp = 0;
    int totalExp = 0;
    Data::AssetStruct upgradePrice;
    Data::GearItem currGearSelected;
    int heroId = 0;
    std::vector<Engine::Ref<UI::AssetSlotView>> listSlotViews;
    std::vector<Engine::Ref<UI::AssetSlotView>> listSelected;
    Data::GearItems listSelectedItemData;
};

}  // namespace XLQ::Entry::Gear
