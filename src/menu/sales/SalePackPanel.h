#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/resources/AssetStruct.h"
#include "data/weapons/WeaponType.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiRect;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Sales {

/// An offer panel of the sale banners: a costume of a hero, with the hero or a weapon or more, for one price in the
/// game's own currency. It is loaded afresh for each opening and destroys itself when hidden. Nothing is charged
/// unless every part of it can be given.
class SalePackPanel : public Engine::Component {
public:
    static constexpr std::string_view NOT_AVAILABLE = "Package is not available";

    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive);
    void Close() { SetActive(false); }
    /// The buy button: asks, then charges and grants.
    void BuyPackage();
    void OnConfirmPurchase();
    /// Whether the player still lacks something that the offer holds.
    bool IsOffered() const;

    int HeroId() const { return heroId; }
    const std::vector<Data::AssetStruct>& Rewards() const { return listReward; }

protected:
    void Show(int hero);

private:
    void OnDisabled() override;
    void ShowContents();

    int heroId = 0;
    int costumeId = 1;
    bool includesHero = false;
    std::optional<WeaponType> weapon;
    std::vector<Data::AssetStruct> listReward;
    Data::AssetStruct price;
    Engine::Ref<UI::AssetSlotView> priceView;
    Engine::Ref<Engine::UiRect> figureAnchor;
    Engine::Ref<Engine::SceneObject> rewardRow;
    Engine::Ref<Engine::SceneObject> figure;
};

/// Kata's offer: the hero herself with her costume and a few things more.
class KittyComboPackPanel final : public SalePackPanel {
public:
    void ShowPackage() { Show(1); }
};

/// A costume of the given hero, with the rest of its offer.
class CostumeSalePackagePanel final : public SalePackPanel {
public:
    void ShowPackage(int hero) { Show(hero); }
};

}  // namespace XLQ::Entry::Sales
