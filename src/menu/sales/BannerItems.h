#pragma once

#include <memory>
#include <string_view>

namespace XLQ::Entry::Sales {

class BannerSaleItemConfig;

/// One limited offer that the main page's banner can show: its banner, whether the player lacks what it holds, and
/// whether it may open by itself after lost stages.
class IBannerItem {
public:
    virtual ~IBannerItem() = default;

    /// Loaded on first use and kept.
    virtual const BannerSaleItemConfig& Config();
    virtual bool IsBannerAvailable() const = 0;
    virtual bool IsCanAutoShow() const = 0;
    virtual void OnShow() {}
    virtual void OnOpen() = 0;

protected:
    explicit IBannerItem(std::string_view configPath) : configPath(configPath) {}
    /// Two lost stages in a row, or four, or six...: the moment an offer may step in.
    static bool HasLostTwiceInARow();

private:
    std::string_view configPath;
    std::shared_ptr<const BannerSaleItemConfig> config;
};

/// Kata with her Plum Dancer costume, while the player has neither.
class KittyComboBanner final : public IBannerItem {
public:
    KittyComboBanner() : IBannerItem("BannerSaleConfig/banner_combo_kata") {}
    bool IsBannerAvailable() const override;
    bool IsCanAutoShow() const override;
    void OnOpen() override;
};

/// Veyko's Moonlit Warden costume with the spear, while the player has neither.
class BloodMoonWeaponBanner final : public IBannerItem {
public:
    BloodMoonWeaponBanner() : IBannerItem("BannerSaleConfig/banner_blood_moon") {}
    bool IsBannerAvailable() const override;
    bool IsCanAutoShow() const override;
    void OnOpen() override;
};

}  // namespace XLQ::Entry::Sales
