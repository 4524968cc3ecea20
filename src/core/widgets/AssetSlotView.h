#pragma once

#include <functional>
#include <string>

#include "data/items/GearItemData.h"
#include "data/resources/AssetStruct.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Data {
class GearTemplate;
}

namespace XLQ::UI {

/// The item slot: one stack of currency, material or gear, or one owned piece of gear, as an icon on a ground of its
/// rarity, with its amount or level, and an optional tick and highlight. Reward rows, inventories, shop slots and
/// prices are made of it. Build one from the template "UI/AssetSlot"; screens borrow copies from the pool that
/// outlasts scenes (`DontDestroyObjectItem::GetAssetSlotItem`) and give them back when they close.
///
/// The optional parts may be missing from a template; what would use one then does nothing with it.
class AssetSlotView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Under `parent`, switched on. Keeps the anchored position, or moves to the anchors with `isLocalPositionZero`.
    void Init(Engine::SceneObject& parent, bool isLocalPositionZero);
    /// Under `parent` at a scale of 1.
    void SetParent(Engine::SceneObject& parent);
    void SetActive(bool isActive);
    void SetAnchorType(Engine::Vec2 anchorMin, Engine::Vec2 anchorMax);
    /// The offset from the anchors. UI draws in the order of its objects, so there is no depth to give.
    void SetAnchorPosition(Engine::Vec2 pos);

    /// No stack shows "????" on the plain ground. Gear shows its count only above 1; the rest always.
    void ShowAssetIcon(const XLQ::Data::AssetStruct* assetStruct, bool isEnableTick);
    void ShowAssetIcon(const XLQ::Data::AssetStruct& assetStruct, bool isEnableTick) {
        ShowAssetIcon(&assetStruct, isEnableTick);
    }
    /// The text is empty for a negative `value`, else `fixedContent` unless that is empty, else the value.
    void ShowAssetIcon(AssetType assetType, int assetId, int value, const std::string& fixedContent, bool isEnableTick);

    /// Gear with "+level" for a level above 0.
    void ShowGearItemByTemplate(const XLQ::Data::GearTemplate& gearTemplate, int level);
    /// The same, and keeps `data` in `gearData` for the screen to read back.
    void ShowGearItemByTemplate(const XLQ::Data::GearTemplate& gearTemplate, XLQ::Data::GearItem data);
    void ShowGearItemByData(const XLQ::Data::GearItemData& gearItemData);
    /// Empties the slot and forgets its click.
    void RemoveShowedGear();

    /// Only `fixedContent`, without icon.
    void ShowFixContentOnly(const std::string& fixedContent);
    void SetTextLevelValue(const std::string& value);
    void SetItemBg(Engine::Sprite itemBg);
    void EnableAssetIcon(bool isEnable);
    void EnableTick(bool isEnable);
    void EnableHighlight(bool isEnable);

    /// The gear last shown with its data; gear screens read it back.
    XLQ::Data::GearItem gearData;
    /// Runs on a click; set by the screen that fills the slot.
    std::function<void()> OnClickCallBack;

private:
    void OnStarted() override;
    void SetValueText(const std::string& text);

    Engine::Ref<Engine::UiImage> imgItemBg;
    Engine::Ref<Engine::UiImage> assetIcon;
    Engine::Ref<Engine::UiText> assetValue;
    Engine::Ref<Engine::UiText> txtItemLevel;
    Engine::Ref<Engine::UiRect> rectTrans;
    Engine::Ref<Engine::SceneObject> tick;
    Engine::Ref<Engine::SceneObject> highlight;
};

}  // namespace XLQ::UI
