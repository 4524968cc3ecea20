/*
 * Turns presses and typed text of the developer panel into changes of the player's data. Each
 * component's `Describe` registers its actions by name, along with its widgets where it has some.
 * Actions that take typed input read it through `ReadWholeNumber`, which tells unreadable text
 * apart from zero, and then call the resource, tower or weapon manager behind `Data()`. For
 * resources, the catalogue from `ConfigAssetRegistry::ItemDatabase()` decides which ids exist.
 */
#include "core/cheat/CheatSections.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/cheat/CheatToolController.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/covers/ScreenCover.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "data/tower/TowerDataManager.h"
#include "data/weapons/WeaponDataManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/ChoiceList.h"
#include "engine/ui/InputField.h"

namespace CheatTool {

namespace {

XLQ::Data::DataManager& Data() {
    return XLQ::Data::DataManager::Instance();
}

/// The other of the first two options.
void Flip(Engine::ChoiceList& choice) {
    // Any value but 0 goes back to 0, so a list standing at 2 lands on the first option.
    choice.SetValue(choice.Value() == 0 ? 1 : 0);
}

}  // namespace

std::optional<int> ReadWholeNumber(const std::string& text) {
    int number = 0;
    const char* end = text.data() + text.size();
    // `from_chars` accepts a minus sign but no plus sign or leading space, and reports a number
    // too large for an `int` as an error.
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // `stop` has to reach the end, or "12a" would pass as 12. So "-5" gives -5, while "12a", " 5"
    // and "99999999999" give nothing.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return number;
}

void AdventureCheat::Describe(Engine::Fields& fields) {
    fields.Action("UnlockAllChapter", this, &AdventureCheat::UnlockAllChapter);
}

void AdventureCheat::UnlockAllChapter() {
    auto& story = Data().StoryDataManager();
    // Chapters and stages count from 1; 4 chapters of 12 stages make 48 records.
    for (int chapter = 1; chapter <= CHAPTERS; ++chapter)
        for (int stage = 1; stage <= CheatToolController::STAGES_PER_CHAPTER; ++stage)
            story.RecordStagePoint(chapter, stage, CheatToolController::FULL_POINTS);
}

void ResourcesCheat::Describe(Engine::Fields& fields) {
    fields.Required("previewAssetItem", previewAssetItem).Required("resourceTypeDropdown", resourceTypeDropdown);
    fields.Required("resourceIdInputField", resourceIdInputField);
    fields.Required("resourceValueInputField", resourceValueInputField);
    fields.Action("ChangeType", this, &ResourcesCheat::ChangeType);
    fields.Action("SetMaxResources", this, &ResourcesCheat::SetMaxResources);
    fields.Action("ClearAllResources", this, &ResourcesCheat::ClearAllResources);
    fields.Action("ShowPreviewItem", this, &ResourcesCheat::ShowPreviewItem);
    fields.Action("ApplySetResource", this, &ResourcesCheat::ApplySetResource);
}

void ResourcesCheat::OnEnabled() {
    // The slot is emptied whenever the section is enabled, and stays so until `ShowPreviewItem`
    // fills it.
    previewAssetItem->ShowAssetIcon(nullptr, false);
}

void ResourcesCheat::ChangeType() {
    Flip(*resourceTypeDropdown);
}

void ResourcesCheat::SetMaxResources() {
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    auto& resources = Data().PlayerResourceManager();
    // Currencies and materials are walked separately because the type belongs to an asset's
    // identity, and each kind has its own amount.
    for (const auto& [id, item] : items.AssetTypeDatabase())
        resources.GainAsset({AssetType::Asset, id, MAX_ASSET}, true, true);
    for (const auto& [id, item] : items.ItemTypeDatabase())
        resources.GainAsset({AssetType::Item, id, MAX_ITEM}, true, true);
    ScreenCover::ShowToast(fmt::format("Add all resources by value [{}]", MAX_ITEM));
}

void ResourcesCheat::ClearAllResources() {
    // Nothing is cleared yet; that is left to the callback. `ConfirmClear` is static and the
    // lambda captures nothing, so the callback does not depend on this component still being
    // there.
    ScreenCover::ShowConfirm(
        "Clear Resources", "Sure?", [] { ConfirmClear(); }, nullptr);
}

void ResourcesCheat::ConfirmClear() {
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    auto& resources = Data().PlayerResourceManager();
    // Zero is written for every id of the catalogue, whether or not the player holds any of it.
    for (const auto& [id, item] : items.AssetTypeDatabase()) resources.SetAssetToValue({AssetType::Asset, id, 0});
    for (const auto& [id, item] : items.ItemTypeDatabase()) resources.SetAssetToValue({AssetType::Item, id, 0});
    ScreenCover::ShowToast("Resources cleared");
}

// There are three outcomes: nothing when either text is no whole number, a value of -1 when the
// chosen catalogue lacks the id, and otherwise a value of zero or more. Callers test for a
// negative value to recognise the unknown id.
std::optional<ResourcesCheat::Entry> ResourcesCheat::ReadEntry() const {
    const auto id = ReadWholeNumber(resourceIdInputField->Text());
    const auto value = ReadWholeNumber(resourceValueInputField->Text());
    if (!id || !value) return std::nullopt;
    // Option 0 means a currency and anything else a material. The type also picks the catalogue,
    // so the same id may be known for one and unknown for the other.
    const auto type = resourceTypeDropdown->Value() == 0 ? AssetType::Asset : AssetType::Item;
    const auto& items = *ConfigAssetRegistry::ItemDatabase();
    const auto& catalogue = type == AssetType::Asset ? items.AssetTypeDatabase() : items.ItemTypeDatabase();
    if (!catalogue.contains(*id)) return Entry{type, *id, -1};
    // An amount below zero becomes 0, which keeps -1 free as the mark of an unknown id: "-5" typed
    // for a known id gives 0.
    return Entry{type, *id, std::max(*value, 0)};
}

void ResourcesCheat::ShowPreviewItem() {
    const auto entry = ReadEntry();
    // Unreadable text leaves the slot as it was, whereas an unknown id empties it.
    if (!entry) return;
    if (entry->value < 0) return previewAssetItem->ShowAssetIcon(nullptr, false);
    previewAssetItem->ShowAssetIcon({entry->type, entry->id, entry->value}, false);
}

void ResourcesCheat::ApplySetResource() {
    const auto entry = ReadEntry();
    // Unreadable text and an unknown id both end here without a toast, and nothing is set.
    if (!entry || entry->value < 0) return;
    Data().PlayerResourceManager().SetAssetToValue({entry->type, entry->id, entry->value});
    ScreenCover::ShowToast(fmt::format("Applied resource [{}] with id [{}] by value [{}]",
                                       entry->type == AssetType::Asset ? "Asset" : "Item", entry->id, entry->value));
}

void TowerCheat::Describe(Engine::Fields& fields) {
    fields.Required("inputField", inputField);
    fields.Action("ApplyCheat", this, &TowerCheat::ApplyCheat);
}

void TowerCheat::ApplyCheat() {
    // Unreadable text becomes 0 and so shares the refusal below with zero and negative floors.
    const int floor = ReadWholeNumber(inputField->Text()).value_or(0);
    if (floor <= 0) return ScreenCover::ShowToast("Invalid input value");
    Data().TowerDataManager().SetHighestFloorLevel(floor);
    // The field is emptied only once a floor has been set; refused text stays in place.
    inputField->SetText("");
}

void WeaponCheat::Describe(Engine::Fields& fields) {
    fields.Required("weaponTypeDropdown", weaponTypeDropdown);
    fields.Required("weaponStarInputField", weaponStarInputField)
        .Required("weaponLevelInputField", weaponLevelInputField);
    fields.Action("ChangeWeaponType", this, &WeaponCheat::ChangeWeaponType);
    fields.Action("Apply", this, &WeaponCheat::Apply);
}

void WeaponCheat::ChangeWeaponType() {
    Flip(*weaponTypeDropdown);
}

void WeaponCheat::Apply() {
    const auto star = ReadWholeNumber(weaponStarInputField->Text());
    const auto level = ReadWholeNumber(weaponLevelInputField->Text());
    if (!star || !level) return ScreenCover::ShowToast("Invalid input");
    // The option's index is used directly as the enumerator's value, so the order of the list has
    // to follow `WeaponType`. The clamp keeps the index within 0 to 3.
    const auto type = static_cast<WeaponType>(std::clamp(weaponTypeDropdown->Value(), 0, 3));
    // Numbers out of range are pulled in rather than refused: star 9 and level -2 are applied as 4
    // and 0.
    Data().WeaponDataManager().SetCheatWeaponStat(type, std::clamp(*star, 0, MAX_STAR),
                                                  std::clamp(*level, 0, MAX_LEVEL));
}

}  // namespace CheatTool
