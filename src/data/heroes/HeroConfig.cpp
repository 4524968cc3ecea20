/*
 * Reads a hero's config from its content fields and looks up loaded configs by hero id, turning
 * the registry's null for an unknown hero into an exception.
 */
#include "data/heroes/HeroConfig.h"

#include <algorithm>
#include <stdexcept>

namespace XLQ::Data {

void HeroConfig::Describe(Engine::Fields& fields) {
    fields.Required("heroId", heroId)("heroName", heroName)("avatar", avatar);
    fields.Required("propertyConfig", propertyConfig);
    fields("usableWeaponTypes", usableWeaponTypes);
    fields("defaultWeaponType", defaultWeaponType)("defaultWeaponId", defaultWeaponId)("defaultSkinId", defaultSkinId);
    fields("defaultUnlock", defaultUnlock)("assetExchange", assetExchange);
    // Compares two fields, so both have to be read before it. An empty weapon list fails too,
    // since the count is then 0.
    fields.Check(std::ranges::count(usableWeaponTypes, defaultWeaponType) != 0, "defaultWeaponType",
                 "must be one of usableWeaponTypes");
}

const HeroConfig& HeroConfig::Of(int heroId) {
    if (const auto* config = ConfigAssetRegistry::GetHeroConfig(heroId)) return *config;
    throw std::out_of_range("There is no hero with id " + std::to_string(heroId));
}

}  // namespace XLQ::Data
