/*
 * Turns upgrade data handed in by a caller into texts, colours and visible or hidden parts. These
 * widgets decide nothing about an upgrade: the button only forwards its click to the registered
 * listeners, and the other pieces show what they are given. The one lookup in the player's stock
 * is for the colour of the button's price. Amounts go through AmountText, while property stats are
 * cut to whole numbers.
 */
#include "menu/character/UpgradeWidgets.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/widgets/AmountText.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/items/ItemDatabase.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Character {

namespace {

const Engine::Color PAPER = *Engine::Color::FromHex("#2e1a0c");
const Engine::Color SHORT = *Engine::Color::FromHex("#b3261e");

}  // namespace

void BtnUpgradeStat::Describe(Engine::Fields& fields) {
    fields.Required("btnContent", btnContent)
        .Required("price", price)
        .Required("priceIcon", priceIcon)
        .Required("priceValue", priceValue);
}

void BtnUpgradeStat::OnCreated() {
    if (const auto button = GetComponent<Engine::Button>()) button->onClick.Add(this, &BtnUpgradeStat::Click);
}

void BtnUpgradeStat::Click() {
    // Listeners run in the order they were added. None may add another listener to this button
    // from inside its call, because growing the vector would invalidate this loop.
    for (const auto& listener : onUpgradeClicked) listener();
}

void BtnUpgradeStat::SetBtnContent(std::string_view content, bool isCentred) {
    btnContent->SetText(std::string(content));
    btnContent->Style().align = isCentred ? Engine::TextAlign::Center : Engine::TextAlign::Right;
}

void BtnUpgradeStat::EnableAssetRequire(bool isEnable) {
    // Hides the icon and the amount together. The label's alignment is set apart from this, in
    // SetBtnContent, so a caller that drops the price should centre the label too.
    price->SetActive(isEnable);
}

void BtnUpgradeStat::ShowUpgradeRequire(const XLQ::Data::AssetStruct& require) {
    // The icon comes from the item template that matches the required asset, so the item database
    // must be loaded before a price is shown.
    priceIcon->SetSprite(ConfigAssetRegistry::ItemDatabase()->GetItemTemplate(require).ItemIcon());
    priceValue->SetText(XLQ::UI::AmountText(require.Value()));
    // A price the player cannot pay reads red before it is pressed; pressing still says what is missing.
    const bool owned = Data::DataManager::Instance().PlayerResourceManager().IsAssetAvailable(require, false);
    priceValue->SetColor(owned ? PAPER : SHORT);
}

const std::string& BtnUpgradeStat::Content() const {
    return btnContent->Text();
}

void PropertyInfo::Describe(Engine::Fields& fields) {
    fields.Required("propertyName", propertyName).Required("propertyUpgradeInfo", propertyUpgradeInfo);
}

void PropertyInfo::ShowUpgrade(std::string_view name, float current, float next) {
    // Cutting first keeps the line consistent with itself: 10.6 to 12.4 reads 10 -> 12 (+2),
    // whereas cutting the raw difference of 1.8 would give +1.
    const auto now = static_cast<long long>(std::trunc(current));
    const auto then = static_cast<long long>(std::trunc(next));
    propertyName->SetText(std::string(name));
    propertyUpgradeInfo->SetText(fmt::format(fmt::runtime(UPGRADE_FORMAT), now, then, then - now));
}

void PropertyInfo::ShowMax(std::string_view name, float current) {
    propertyName->SetText(std::string(name));
    propertyUpgradeInfo->SetText(fmt::format(fmt::runtime(MAX_FORMAT), static_cast<long long>(std::trunc(current))));
}

const std::string& PropertyInfo::Info() const {
    return propertyUpgradeInfo->Text();
}

void PropertyMaterialGroupView::Describe(Engine::Fields& fields) {
    fields.Required("assetSlots", assetSlots);
}

void PropertyMaterialGroupView::ShowMaterial(const XLQ::Data::AssetStruct& need, int owned, std::size_t slotIndex) {
    // Checked before anything is drawn, so a bad index leaves all the slots as they were.
    if (slotIndex >= assetSlots.size()) throw std::out_of_range(fmt::format("No material slot {}", slotIndex));
    // Owning exactly the needed amount counts as enough and stays white.
    const auto colour = owned < need.Value() ? RED_COLOR : WHITE_COLOR;
    // The colour is the last argument although its tag opens the text, and it wraps the owned
    // amount only. Owning 3 of 5 puts the 3 in red and leaves the 5 in the slot's own colour.
    const auto text = fmt::format(fmt::runtime(FIXED_MATERIAL_REQUIRE), XLQ::UI::AmountText(owned),
                                  XLQ::UI::AmountText(need.Value()), colour);
    assetSlots[slotIndex]->ShowAssetIcon(need.AssetType(), need.AssetId(), need.Value(), text, false);
}

void PropertyMaterialGroupView::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void TextStat::Describe(Engine::Fields& fields) {
    fields.Required("txtStatName", txtStatName).Required("txtStatValue", txtStatValue);
    // The arrows are optional, which is why ShowStat tests each one before using it.
    fields("upIcon", upIcon)("downIcon", downIcon);
}

void TextStat::ShowStat(std::string_view statName, const std::string& statValue, float difference) {
    txtStatName->SetText(std::string(statName));
    txtStatValue->SetText(statValue);
    // A difference of 0 hides both arrows, so a line that is used again doesn't keep the arrow of
    // its previous stat.
    if (upIcon) upIcon->SetActive(difference > 0);
    if (downIcon) downIcon->SetActive(difference < 0);
}

const std::string& TextStat::Value() const {
    return txtStatValue->Text();
}

}  // namespace XLQ::Entry::Character
