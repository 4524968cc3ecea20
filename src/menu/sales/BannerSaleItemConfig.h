#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"

namespace XLQ::Entry::Sales {

/// What the main page's banner shows of one offer, and the name of the offer's panel.
class BannerSaleItemConfig {
public:
    void Describe(Engine::Fields& fields) {
        fields.Required("bannerName", bannerName).Required("bannerImage", bannerImage).Required("popupName", popupName);
    }

    const std::string& BannerName() const { return bannerName; }
    Engine::Sprite BannerImage() const { return bannerImage; }
    /// The offer panel's template, under the banners' folder.
    const std::string& PopupName() const { return popupName; }

private:
    std::string bannerName;
    Engine::Sprite bannerImage;
    std::string popupName;
};

}  // namespace XLQ::Entry::Sales
