#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Button;
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Sales {

class IBannerItem;

/// The main page's banner of limited offers: one offer at a time among those the player lacks, a button to the next,
/// and a tap that opens the offer. After a second lost stage in a row one offer may open by itself, once for each
/// stage played. With nothing to offer the banner hides.
class SaleBannerManager final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void CheckAvailableBanners();
    void CheckAutoShowBanner();
    void ShowBannerByIndex();
    void OnClickNext();
    void OpenBannerByIndex();

    int BannerIndex() const { return index; }
    void SetBannerIndex(int value);
    int AvailableCount() const { return static_cast<int>(availableBanners.size()); }
    bool IsBannerShown() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    /// The whole showing: the list afresh, then perhaps a pop-up.
    void ShowAll();

    Engine::Ref<Engine::SceneObject> bannerView;
    Engine::Ref<Engine::UiText> txtPackName;
    Engine::Ref<Engine::Button> btnNext, btnBanner;
    Engine::Ref<Engine::UiImage> imgBanner;
    int index = 0;
    std::vector<std::shared_ptr<IBannerItem>> poolBannerItems;
    std::vector<std::shared_ptr<IBannerItem>> availableBanners;
    int showedAtTotalGame = 0;
};

}  // namespace XLQ::Entry::Sales
