#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

/// The small pieces that the upgrade pages of heroes, weapons and gear share.
namespace XLQ::Entry::Character {

/// The upgrade button: its label and, beside it, the price of what it buys.
class BtnUpgradeStat final : public Engine::Component {
public:
    static constexpr std::string_view UPGRADE = "UPGRADE";
    static constexpr std::string_view MAX_LEVEL = "MAX LEVEL REACHED";
    static constexpr std::string_view RAISE_UP = "RAISE UP";

    void Describe(Engine::Fields& fields) override;

    void AddOnUpgradeListener(std::function<void()> listener) { onUpgradeClicked.push_back(std::move(listener)); }
    /// With a price the label keeps to the right of it; alone it is centred.
    void SetBtnContent(std::string_view content, bool isCentred);
    void EnableAssetRequire(bool isEnable);
    /// The price in the slot, in the colour of whether the player has it.
    void ShowUpgradeRequire(const XLQ::Data::AssetStruct& require);
    const std::string& Content() const;

private:
    void OnCreated() override;
    void Click();

    Engine::Ref<Engine::UiText> btnContent;
    Engine::Ref<Engine::SceneObject> price;
    Engine::Ref<Engine::UiImage> priceIcon;
    Engine::Ref<Engine::UiText> priceValue;
    std::vector<std::function<void()>> onUpgradeClicked;
};

/// The name of the chosen property and what its next level brings.
class PropertyInfo final : public Engine::Component {
public:
    static constexpr std::string_view UPGRADE_FORMAT = "{0} -> <color=orange>{1}</color> <color=cyan>(+{2})</color>";
    static constexpr std::string_view MAX_FORMAT = "{0} <color=orange>(MAX)</color>";

    void Describe(Engine::Fields& fields) override;

    /// Both stats are cut to whole numbers before their difference is taken.
    void ShowUpgrade(std::string_view name, float current, float next);
    void ShowMax(std::string_view name, float current);
    const std::string& Info() const;

private:
    Engine::Ref<Engine::UiText> propertyName, propertyUpgradeInfo;
};

/// The materials that a level-up takes, each as a slot with "owned/needed", red while short.
class PropertyMaterialGroupView final : public Engine::Component {
public:
    static constexpr std::string_view FIXED_MATERIAL_REQUIRE = "<color={2}>{0}</color>/{1}";
    static constexpr std::string_view WHITE_COLOR = "white";
    static constexpr std::string_view RED_COLOR = "red";

    void Describe(Engine::Fields& fields) override;

    /// Slot 0 is the chaos material, slot 1 the property's own. An index past the slots is a programming error.
    void ShowMaterial(const XLQ::Data::AssetStruct& need, int owned, std::size_t slotIndex);
    void SetActive(bool isActive);

private:
    std::vector<Engine::Ref<XLQ::UI::AssetSlotView>> assetSlots;
};

/// One line of stats: a name and a value, with an arrow up or down where the line has them.
class TextStat final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowStat(std::string_view statName, const std::string& statValue, float difference);
    const std::string& Value() const;

private:
    Engine::Ref<Engine::UiText> txtStatName, txtStatValue;
    Engine::Ref<Engine::SceneObject> upIcon, downIcon;
};

}  // namespace XLQ::Entry::Character
