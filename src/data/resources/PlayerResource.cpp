/*
 * Holds the stock in two shapes: currencies and items as amounts in maps keyed by id, and gear as
 * a list of single pieces. Gains and spends fix the sign of the change and meet in
 * `ModifyPlayerResource`, which updates a map or, for a gear gain, has a piece created and
 * appended. Nothing here saves or sends events, so that is left to the caller.
 */
#include "data/resources/PlayerResource.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "data/items/GearItemCreator.h"
#include "data/items/GearItemDatabase.h"
#include "engine/platform/Log.h"

namespace XLQ::Data {
namespace {

// Widens before taking the absolute value, because the lowest int has no positive counterpart:
// -2147483648 becomes 2147483648 here, and `WithValue` then clamps it to 2147483647.
std::int64_t Magnitude(const AssetStruct& stack) {
    return std::abs(std::int64_t{stack.Value()});
}

}  // namespace

void PlayerResource::Serialize(Engine::Serial::Members& members) {
    members("isInitedResource", isInitedResource);
    members("playerAssetTypeResource", playerAssetTypeResource)("playerItemTypeResource", playerItemTypeResource);
    members.AddedLater("gearsItemData", gearsItemData).AddedLater("gearInventoryLevel", gearInventoryLevel);
}

void PlayerResource::InitPlayerResource() {
    // The flag is serialized with the record, so a loaded record that has it set gets no second
    // grant.
    if (isInitedResource) return;
    for (const auto& stack : ConfigAssetRegistry::GameConfig()->InitResources()) GainResource(stack);
    isInitedResource = true;
}

// Returns a pointer to member, so that const readers and writers share one choice of map and each
// applies it to its own object.
PlayerResource::Counters PlayerResource::*PlayerResource::CountersOf(AssetType type) {
    if (type == AssetType::Asset) return &PlayerResource::playerAssetTypeResource;
    if (type == AssetType::Item) return &PlayerResource::playerItemTypeResource;
    throw std::out_of_range("type");
}

const PlayerResource::Counters& PlayerResource::PlayerResourceType(AssetType type) const {
    return this->*CountersOf(type);
}

int PlayerResource::GetAsset(AssetType type, int assetId) const {
    const Counters& counters = PlayerResourceType(type);
    const auto found = counters.find(assetId);
    return found == counters.end() ? 0 : found->second;
}

void PlayerResource::GainResource(const AssetStruct& assetStruct) {
    ModifyPlayerResource(assetStruct.WithValue(Magnitude(assetStruct)));
}

void PlayerResource::ConsumeResource(const AssetStruct& assetStruct) {
    ModifyPlayerResource(assetStruct.WithValue(-Magnitude(assetStruct)));
}

void PlayerResource::SetResources(const AssetStruct& assetStruct) {
    Counters& counters = this->*CountersOf(assetStruct.AssetType());
    // Replaces the balance as given; a 0 stays as an entry here instead of being erased.
    counters[assetStruct.AssetId()] = assetStruct.Value();
}

void PlayerResource::ModifyPlayerResource(const AssetStruct& change) {
    // Gear has to be handled before `CountersOf`, which throws for it.
    if (change.AssetType() == AssetType::Gear) {
        if (change.Value() > 0)
            GainGearItem(ConfigAssetRegistry::GearItemCreator()->CreateGearItemDataByAssetStruct(change));
        return;
    }
    Counters& counters = this->*CountersOf(change.AssetType());
    // An absent id starts at 0, so a first gain of 5 stores 5.
    int& amount = counters[change.AssetId()];
    amount = Amounts::Add(amount, change.Value());
    // With 3 left, spending 5 gives -2 and the entry goes, which `GetAsset` reads as 0. Erasing
    // ends the life of `amount`, so it comes last.
    if (amount <= 0) counters.erase(change.AssetId());
}

void PlayerResource::GainGearItem(GearItem gearItem) {
    // An empty handle is dropped, so the other methods can dereference what the list holds.
    if (gearItem) gearsItemData.push_back(std::move(gearItem));
}

void PlayerResource::GainGearItems(const GearItems& gearItems) {
    for (const auto& gear : gearItems) GainGearItem(gear);
}

// Returns the end iterator after logging when the piece is missing, so callers must test the
// result before using it.
GearItems::iterator PlayerResource::FindGear(const GearItem& gearItem) {
    const auto found = std::ranges::find(gearsItemData, gearItem);
    if (found == gearsItemData.end()) Engine::Log::Error("Inventory doesn't contain the gear");
    return found;
}

void PlayerResource::RemoveGear(const GearItem& gearItem) {
    if (const auto found = FindGear(gearItem); found != gearsItemData.end()) gearsItemData.erase(found);
}

// The list is a copy because a caller may pass the inventory itself.
void PlayerResource::RemoveGears(GearItems listGearItems) {
    for (const auto& gear : listGearItems) RemoveGear(gear);
}

void PlayerResource::ChangeGearLevelData(const GearItem& currentItem, int newLevel, int newExp) {
    // The search only confirms that the inventory holds the piece; the new values are written
    // through the caller's handle.
    if (FindGear(currentItem) == gearsItemData.end()) return;
    currentItem->level = newLevel;
    currentItem->exp = newExp;
}

int PlayerResource::GearInventoryLevel() const {
    // A stored level below 1 reads as 1.
    return std::max(gearInventoryLevel, 1);
}

int PlayerResource::InventoryWeight() const {
    return GearItemDatabase::GetSlotCountByInventoryLevel(gearInventoryLevel);
}

void PlayerResource::ExpandGearInventoryLevel() {
    // Counts up from the getter's value, so a stored 0 becomes 2.
    gearInventoryLevel = Amounts::Add(GearInventoryLevel(), 1);
}

}  // namespace XLQ::Data
