#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Data {
class SkinCharacterConfig;
}

namespace XLQ::Entry::Weapon {
class StatWeaponDisplayComponent;
}

namespace XLQ::Entry::Heroes {

class SliderView;
class UiSelectHero;

/// The costume page of the hero screen: the costumes of the hero in the carousel in a strip, the one chosen worn by
/// the figure as a preview, its bonuses, and the six properties before and after it. An owned costume can be worn,
/// another bought for its price; buying does not put it on.
class SkinCharacterUI final : public Engine::Component {
public:
    static constexpr std::string_view NO_BONUS = "This costume adds no bonus.";
    static constexpr std::string_view AFTER_WITH_BONUS = "<color=orange>{0}</color> <color=#92FF00FF>(+{1})</color>";

    void Describe(Engine::Fields& fields) override;

    void OnShowCostumeMenu();
    /// The strip afresh, then the costume shown.
    void Refresh();
    void SelectSkin(int id, bool isSelectByCode);
    void BindingSkinInfo(int costumeId);
    /// The buy button: asks, then charges and adds the costume to those owned.
    void UnlockSkin();
    void OnConfirmPurchase();
    /// The wear button.
    void EquipSkin();
    void OnSwitchCharacter(int heroId);

    int HeroId() const { return heroId; }
    int SelectedSkinId() const { return currSelectedSkinId; }
    bool IsBuyShown() const;
    bool IsEquipShown() const;
    const std::string& BonusText() const;
    Weapon::StatWeaponDisplayComponent& Row(int index) const { return *displayComponents.at(index); }
    SliderView& Slider() const { return *sliderView; }
    UiSelectHero& Carousel();

private:
    void OnEnabled() override { OnShowCostumeMenu(); }

    Engine::Ref<Engine::UiText> skinBonusTxt, skinNameTxt;
    Engine::Ref<Engine::SceneObject> btnEquip, btnBuy;
    Engine::Ref<Engine::SceneObject> wornMark;  ///< Shown in the buttons' place on the costume worn; may be left out.
    Engine::Ref<UI::AssetSlotView> unlockPriceView;
    Engine::Ref<SliderView> sliderView;
    std::vector<Engine::Ref<Weapon::StatWeaponDisplayComponent>> displayComponents;
    int heroId = 0;
    int currSelectedSkinId = 0;
    const Data::SkinCharacterConfig* costumeConfig = nullptr;
    Engine::Ref<UiSelectHero> uiSelectHero;
};

}  // namespace XLQ::Entry::Heroes
