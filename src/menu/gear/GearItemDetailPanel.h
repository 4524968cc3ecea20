#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "data/items/GearItemData.h"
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

/// The card of one piece of gear: its tier, name, level and exp, its main stat (compared, for a piece in the bag,
/// with what the hero wears in that slot) and its bonus stats, and the buttons for what can be done with it. The gear
/// screen has two: one for worn gear (unequip, enhance) and one for gear in the bag (equip, enhance, sell). The
/// screen sets the actions each time it fills the card; an action it leaves unset does nothing.
class GearItemDetailPanel final : public Engine::Component {
public:
    static constexpr std::string_view LEVEL_FORMAT = "Lv. {0}";
    static constexpr std::string_view MAX_LEVEL = "MAX LEVEL";

    void Describe(Engine::Fields& fields) override;

    /// Fills and shows the card. `heroId` is the hero whose worn piece a piece from the bag is compared with.
    void ShowGearDetail(Data::GearItem gear, bool isEquip, int heroId);
    /// Worn gear can be taken off; gear in the bag can be put on and sold. Both can be enhanced.
    void SetViewByStatus(bool isEquiped);
    void SetActive(bool isActive);
    bool IsShown() const;
    void Close();

    void OnClickEquip();
    void OnClickUnequip();
    void OnClickEnhance();
    void OnClickSell();

    std::function<void()> onClickEquip, onClickUnEquip, onClickEnhance, onClickSell;

    const Data::GearItem& CurrGearSelected() const { return currGearSelected; }
    const Character::TextStat& MainStat() const { return *mainStatTxt; }
    const std::vector<Engine::Ref<Character::TextStat>>& BonusStats() const { return bonusStatsTxt; }

private:
    static void Run(const std::function<void()>& action);

    Engine::Ref<UI::AssetSlotView> gearSlotView;
    Engine::Ref<Engine::UiText> txtGearRank, txtGearName, txtGearLevel, txtGearExpPercent;
    Engine::Ref<Engine::UiImage> imgGearExpProgress;
    Engine::Ref<Character::TextStat> mainStatTxt;
    std::vector<Engine::Ref<Character::TextStat>> bonusStatsTxt;
    Engine::Ref<Engine::SceneObject> btnEquip, btnUnequip, btnSell;
    Data::GearItem currGearSelected;
};

}  // namespace XLQ::Entry::Gear
