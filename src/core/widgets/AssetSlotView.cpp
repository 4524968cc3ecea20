/*
 * Fills the parts of one slot from a stack, a gear template or a gear record. The show methods are
 * different ways into the same setters for icon, ground, level and value, and they look sprites up
 * in the item database on each call. EnableAssetIcon does more than its name says: turning the
 * icon off also restores the plain ground, which the empty views rely on. A ground meant for an
 * empty slot must therefore be set after the icon is turned off.
 */
#include "core/widgets/AssetSlotView.h"

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/widgets/AmountText.h"
#include "data/items/GearTemplate.h"
#include "data/items/ItemDatabase.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

using namespace Engine;
using XLQ::Data::AssetStruct;
using XLQ::Data::GearTemplate;

namespace XLQ::UI {
namespace {

const Data::ItemDatabase& Items() {
    return *ConfigAssetRegistry::ItemDatabase();
}

}  // namespace

void AssetSlotView::Describe(Fields& fields) {
    fields("imgItemBg", imgItemBg).Required("assetIcon", assetIcon).Required("assetValue", assetValue);
    fields("txtItemLevel", txtItemLevel).Required("rectTrans", rectTrans)("tick", tick)("highlight", highlight);
}

void AssetSlotView::OnStarted() {
    if (const auto button = GetComponent<Button>())
        button->onClick.Add(this, [this] {
            // The callback is looked up at the click, not when the listener is added, so a screen
            // may set, replace or clear it at any time after the start.
            if (OnClickCallBack) OnClickCallBack();
        });
}

void AssetSlotView::Init(SceneObject& parent, bool isLocalPositionZero) {
    SetParent(parent);
    SetActive(true);
    if (isLocalPositionZero) SetAnchorPosition({0, 0});
}

void AssetSlotView::SetParent(SceneObject& parent) {
    rectTrans->Owner().SetParent(parent);
    rectTrans->GetTransform().SetLocalScale({1, 1});
}

void AssetSlotView::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void AssetSlotView::SetAnchorType(Vec2 anchorMin, Vec2 anchorMax) {
    rectTrans->SetAnchors(anchorMin, anchorMax);
}

void AssetSlotView::SetAnchorPosition(Vec2 pos) {
    rectTrans->SetAnchoredPosition(pos);
}

void AssetSlotView::ShowAssetIcon(const AssetStruct* assetStruct, bool isEnableTick) {
    if (!assetStruct) {
        // This also brings back the plain ground if an icon was showing, so no SetItemBg is needed
        // here.
        EnableAssetIcon(false);
        SetValueText("????");
        return;
    }
    EnableAssetIcon(true);
    // A reused slot may still carry "+5" from a piece of gear. Stacks have no level, so the text
    // is blanked before the cases below.
    SetTextLevelValue("");
    SetValueText("");
    switch (assetStruct->AssetType()) {
        case AssetType::Asset:
        case AssetType::Item:
            SetItemBg(Items().DefaultItemBg());
            assetIcon->SetSprite(Items().GetItemTemplate(*assetStruct).ItemIcon());
            SetValueText(AmountText(assetStruct->Value()));
            break;
        case AssetType::Gear: {
            const GearTemplate& gear = Items().GetGearTemplateById(assetStruct->AssetId());
            SetItemBg(Items().GetGearItemBg(gear.GearTier()));
            assetIcon->SetSprite(gear.ItemIcon());
            // A count of 1 leaves the text empty, a count of 3 gives "3".
            SetValueText(assetStruct->Value() > 1 ? std::to_string(assetStruct->Value()) : "");
            break;
        }
        default:
            // A new AssetType needs a case above. Without one, showing it throws here, when the
            // texts are already blank and the icon is on.
            throw std::out_of_range("No slot look for this kind of asset");
    }
    EnableTick(isEnableTick);
}

void AssetSlotView::ShowAssetIcon(AssetType assetType, int assetId, int value, const std::string& fixedContent,
                                  bool isEnableTick) {
    // Unlike the overload for a stack, this one has no case for gear: whatever the type, it takes
    // the item template and the plain ground.
    SetTextLevelValue("");
    EnableAssetIcon(true);
    SetItemBg(Items().DefaultItemBg());
    assetIcon->SetSprite(Items().GetItemTemplate(assetType, assetId).ItemIcon());
    // The sign is tested first: -1 gives an empty text even with a fixedContent. With 1500, "Max"
    // gives "Max" and an empty fixedContent gives "1,500"; 0 with an empty one gives "0".
    SetValueText(value < 0 ? "" : !fixedContent.empty() ? fixedContent : AmountText(value));
    EnableTick(isEnableTick);
}

void AssetSlotView::ShowGearItemByTemplate(const GearTemplate& gearTemplate, int level) {
    assetIcon->SetSprite(gearTemplate.ItemIcon());
    SetItemBg(Items().GetGearItemBg(gearTemplate.GearTier()));
    SetTextLevelValue(level > 0 ? "+" + std::to_string(level) : "");
    SetValueText("");
    EnableAssetIcon(true);
}

void AssetSlotView::ShowGearItemByTemplate(const GearTemplate& gearTemplate, XLQ::Data::GearItem data) {
    // Read before the move below, which may leave data empty. Null data counts as level 0, so no
    // level is shown.
    const int level = data ? data->level : 0;
    gearData = std::move(data);
    ShowGearItemByTemplate(gearTemplate, level);
}

void AssetSlotView::ShowGearItemByData(const XLQ::Data::GearItemData& gearItemData) {
    // Only the template id and the level are used; gearData stays as it was.
    ShowGearItemByTemplate(Items().GetGearTemplateById(gearItemData.gearItemId), gearItemData.level);
}

void AssetSlotView::RemoveShowedGear() {
    EnableAssetIcon(false);
    // With no callback the click listener does nothing, so the emptied slot ignores clicks.
    OnClickCallBack = nullptr;
    SetTextLevelValue("");
}

void AssetSlotView::ShowFixContentOnly(const std::string& fixedContent) {
    EnableAssetIcon(false);
    SetValueText(fixedContent);
}

void AssetSlotView::SetTextLevelValue(const std::string& value) {
    if (txtItemLevel) txtItemLevel->SetText(value);
}

void AssetSlotView::SetItemBg(Sprite itemBg) {
    // An empty sprite is ignored and leaves the present ground in place; setting the same sprite
    // again is skipped.
    if (imgItemBg && itemBg && !(imgItemBg->GetSprite() == itemBg)) imgItemBg->SetSprite(itemBg);
}

void AssetSlotView::EnableAssetIcon(bool isEnable) {
    SceneObject& icon = assetIcon->Owner();
    // Besides saving work, this return keeps a ground that was set while the icon was already off:
    // a second call to hide it does not reset the ground.
    if (icon.IsActiveSelf() == isEnable) return;
    icon.SetActive(isEnable);
    if (!isEnable) SetItemBg(Items().DefaultItemBg());
}

void AssetSlotView::EnableTick(bool isEnable) {
    if (tick) tick->SetActive(isEnable);
}

void AssetSlotView::EnableHighlight(bool isEnable) {
    if (highlight) highlight->SetActive(isEnable);
}

void AssetSlotView::SetValueText(const std::string& text) {
    assetValue->SetText(text);
}

}  // namespace XLQ::UI
