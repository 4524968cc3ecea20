/*
 * Holds the gear designs grouped by tier and computes the exp and prices that depend on tier and
 * level. The thousands digit of an id selects the group, which is then searched for the exact id.
 * The formulas use the tier's number, from 1 for Common to 5 for Legendary, as a factor. Prices
 * take their currency from a configured base stack, and list prices are sums of the single ones.
 */
#include "data/items/GearItemDatabase.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"

namespace XLQ::Data {
namespace {

// The wide type makes the products below run in 64 bits, before they are cut down to an int.
constexpr std::int64_t Rank(GearTier tier) {
    return static_cast<std::int64_t>(tier);
}

// The id 3205 gives 3, which is Heroic. The result is not checked here: 9100 gives a value that no
// tier has, so callers must test the range or look it up in the map.
constexpr GearTier TierDigit(int gearItemId) {
    return static_cast<GearTier>(gearItemId / 1000);
}

template <class Kind>
Kind WithinOrFirst(Kind digit, Kind first, Kind last, int gearItemId) {
    if (digit >= first && digit <= last) return digit;
    Engine::Log::Error("There is no gear item with id: {}", gearItemId);
    return first;
}

// Tiers count from 1 and the list from 0, hence the shift by one. A list too short for the tier
// throws, just like a tier below 1.
template <class T>
const T& ByTier(const std::vector<T>& list, GearTier gearTier) {
    if (Rank(gearTier) < 1 || Rank(gearTier) > std::ssize(list)) throw std::out_of_range("gearTier");
    return list[Rank(gearTier) - 1];
}

}  // namespace

void GearItemDatabase::Describe(Engine::Fields& fields) {
    fields("listGearItemBg", listGearItemBg)("gearColorByTier", gearColorByTier);
    fields("defaultGearTemplate", defaultGearTemplate);
    fields("baseSalePrice", baseSalePrice)("baseFusePrice", baseFusePrice);
    fields("baseExpandInventoryPrice", baseExpandInventoryPrice);

    const auto gearsOf = [&](GearTier tier, std::string_view name) {
        // The entry is created even when its list is empty, so lookups of the five named tiers do
        // not throw.
        auto& gears = gearTypeDatabase[tier];
        fields(name, gears);
        // The designs must be read first, because each one derives its tier from its id while it
        // is being described.
        fields.Check(std::ranges::all_of(gears, [&](const auto& gear) { return gear.GearTier() == tier; }), name,
                     "holds an id of another tier");
    };
    gearsOf(GearTier::Common, "commonGears");
    gearsOf(GearTier::Rare, "rareGears");
    gearsOf(GearTier::Heroic, "heroicGears");
    gearsOf(GearTier::Epic, "epicGears");
    gearsOf(GearTier::Legendary, "legendaryGears");
}

GearTier GearItemDatabase::GetGearTierById(int gearItemId) {
    return WithinOrFirst(TierDigit(gearItemId), GearTier::Common, GearTier::Legendary, gearItemId);
}

GearType GearItemDatabase::GetGearTypeById(int gearItemId) {
    // The hundreds digit is isolated by dividing and then dropping the thousands: 3205 becomes 32,
    // then 2, which is Armor.
    return WithinOrFirst(static_cast<GearType>(gearItemId / 100 % 10), GearType::Helmet, GearType::Ring, gearItemId);
}

int GearItemDatabase::GetSlotCountByInventoryLevel(int level) {
    // Level 1 is the unexpanded inventory, and lower levels count as 1. Level 3 has two
    // expansions, so 24 + 12 * 2 = 48 slots.
    const int expansions = std::max(level, 1) - 1;
    return Amounts::Add(DEFAULT_INVENTORY_WEIGHT, Amounts::Multiply(SLOT_COUNT_PER_LEVEL, expansions));
}

const GearTemplate& GearItemDatabase::GetGearTemplateById(int gearId) const {
    // An id such as 6100 has no tier group and throws here, while an unlisted id within a real
    // tier falls through to the default template.
    const auto& gears = gearTypeDatabase.at(TierDigit(gearId));
    if (const auto found = std::ranges::find(gears, gearId, &GearTemplate::ItemId); found != gears.end()) return *found;
    Engine::Log::Error("Wrong item id");
    return defaultGearTemplate;
}

bool GearItemDatabase::HasGearTemplate(int gearId) const {
    const auto gears = gearTypeDatabase.find(TierDigit(gearId));
    // Uses find where GetGearTemplateById uses at, so an id without a tier group gives false
    // instead of throwing.
    return gears != gearTypeDatabase.end() && std::ranges::count(gears->second, gearId, &GearTemplate::ItemId) != 0;
}

int GearItemDatabase::GetRandomGearItemIdByTier(GearTier gearTier) const {
    const auto& gears = gearTypeDatabase.at(gearTier);
    if (gears.empty()) {
        Engine::Log::Error("There is no item with tier {}", Engine::NameOf(gearTier));
        return defaultGearTemplate.ItemId();
    }
    return gears[Engine::Random::Range(0, static_cast<int>(gears.size()))].ItemId();
}

int GearItemDatabase::GetGearMaxExpAtLevel(GearTier gearTier, int level) {
    // Heroic gear at level 5 needs (500 + 2000) * 3 = 7500.
    return Amounts::Clamp((100 * std::int64_t{level} + 2000) * Rank(gearTier));
}

int GearItemDatabase::GetGearFuseExp(GearTier gearTier, int level) {
    // The level part is multiplied by the rank less one, so Common gear gives 2000 at any level,
    // while Rare gear at level 5 gives 4000 + 500 = 4500.
    return Amounts::Clamp(2000 * Rank(gearTier) + 100 * std::int64_t{level} * (Rank(gearTier) - 1));
}

AssetStruct GearItemDatabase::GetGearFusePriceRequire(GearTier promoteGearTier, GearTier gearTier, int level) const {
    // Fusing a Rare piece of level 4 into an Epic one gives 2 + 2 + 4 = 8 times the base price.
    // Half levels count, so the fraction is dropped only after multiplying.
    const float factor = 0.5f * level + Rank(gearTier) + Rank(promoteGearTier);
    return baseFusePrice.WithValue(Amounts::Truncate(factor * baseFusePrice.Value()));
}

AssetStruct GearItemDatabase::GetGearFusePriceRequire(GearTier promoteGearTier, const GearItems& listGears) const {
    // Each piece is priced and truncated on its own before it is added, and an empty list sums to
    // 0.
    std::int64_t sum = 0;
    for (const auto& gear : listGears)
        sum += GetGearFusePriceRequire(promoteGearTier, TierOf(*gear), gear->level).Value();
    return baseFusePrice.WithValue(sum);
}

AssetStruct GearItemDatabase::GetGearSalePrice(GearTier gearTier, int level) const {
    // The configured amount is replaced, not scaled: an Epic piece of level 3 sells for 1200 + 30
    // = 1230.
    return baseSalePrice.WithValue(300 * Rank(gearTier) + 10 * std::int64_t{level});
}

AssetStruct GearItemDatabase::GetGearSalePrice(const GearItemData& gearItemData) const {
    // The tier comes from the template, so a piece with an unlisted id in a real tier is priced by
    // the default template's tier.
    return GetGearSalePrice(TierOf(gearItemData), gearItemData.level);
}

AssetStruct GearItemDatabase::GetListGearSalePrice(const GearItems& listGears) const {
    std::int64_t sum = 0;
    for (const auto& gear : listGears) sum += GetGearSalePrice(*gear).Value();
    return baseSalePrice.WithValue(sum);
}

Engine::Sprite GearItemDatabase::GetGearItemBg(GearTier gearTier) const {
    // Only a wholly empty list yields an empty sprite; a list that lacks this tier throws, as the
    // colours do even when empty.
    if (!listGearItemBg.empty()) return ByTier(listGearItemBg, gearTier);
    Engine::Log::Error("There is no gear Item bg");
    return {};
}

Engine::Color GearItemDatabase::GetColorGearByTier(GearTier tier) const {
    return ByTier(gearColorByTier, tier);
}

}  // namespace XLQ::Data
