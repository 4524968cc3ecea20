/*
 * Holds the authored facts about one hero, which Describe fills in and the getters then hand out
 * unchanged. New hero records take their starting weapon, costume and lock state from here, and
 * the stat curves are reached through a link to a separate config.
 */
#pragma once

#include <string>
#include <vector>

#include "core/config/ConfigLink.h"
#include "data/heroes/HeroPropertyConfig.h"
#include "data/resources/AssetStruct.h"
#include "data/weapons/WeaponType.h"
#include "engine/render/Sprite.h"

namespace XLQ::Data {

/// Who a hero is and what they start with.
class HeroConfig {
public:
    void Describe(Engine::Fields& fields);
    /// The registry's config of that hero. Throws `std::out_of_range` when there is none.
    static const HeroConfig& Of(int heroId);

    int HeroId() const { return heroId; }
    const std::string& HeroName() const { return heroName; }
    Engine::Sprite Avatar() const { return avatar; }
    // Follows the link without a test, so it has to be set; Describe makes the field required.
    const HeroPropertyConfig& PropertyConfig() const { return *propertyConfig; }
    const std::vector<WeaponType>& UsableWeaponTypes() const { return usableWeaponTypes; }
    WeaponType DefaultWeaponType() const { return defaultWeaponType; }
    int DefaultWeaponId() const { return defaultWeaponId; }
    int DefaultSkinId() const { return defaultSkinId; }
    bool DefaultUnlock() const { return defaultUnlock; }
    AssetStruct UnlockPrice() const { return assetExchange; }

private:
    int heroId = 0;
    std::string heroName;
    Engine::Sprite avatar;
    ConfigLink<HeroPropertyConfig> propertyConfig;
    std::vector<WeaponType> usableWeaponTypes;
    // Describe's check covers this initial value as well: if Sword is still here after reading,
    // usableWeaponTypes has to contain it.
    WeaponType defaultWeaponType = WeaponType::Sword;
    int defaultWeaponId = 0;
    int defaultSkinId = 0;
    bool defaultUnlock = false;
    AssetStruct assetExchange;
};

}  // namespace XLQ::Data
