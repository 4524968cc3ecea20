/*
 * Ties one text to one asset, picked by type and id. Both event listeners live only between
 * OnEnabled and OnDisabled, and OnEnabled reads the amount afresh, which covers changes made in
 * between. A change event carries no amount into the text: ShowAsset asks the resource manager
 * again. A warning only recolours that same text through a tween.
 */
#include "core/widgets/AssetShower.h"

#include "core/events/EventDispatcher.h"
#include "core/widgets/AmountText.h"
#include "data/DataManager.h"
#include "data/resources/AssetEvents.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

using GameEvent::EventDispatcher;

namespace {

constexpr Engine::Color WARNING{1, 0.29f, 0.24f};  // The palette's danger red.
constexpr float FLASH = 0.05f;                     ///< Seconds of each way.
// Five passes of 0.05 s take 0.25 s: to red, back, to red, back, to red. An odd count ends on red,
// so OnComplete has to put the normal colour back.
constexpr int FLASH_PASSES = 5;

}  // namespace

void AssetShower::Describe(Engine::Fields& fields) {
    fields("type", type)("assetId", assetId).Required("textValue", textValue);
    fields.Action("OpenShop", this, &AssetShower::OpenShop);
}

void AssetShower::OnCreated() {
    // Read once, before a flash can run. Read at the warning instead, it could pick up a half-red
    // colour and keep it as the normal one.
    normalColor = textValue->GetColor();
}

void AssetShower::OnEnabled() {
    auto& events = EventDispatcher::Instance();
    events.AddListener<AssetChangedEvent>(this, &AssetShower::OnAssetChanged);
    events.AddListener<AssetInvaidWarning>(this, &AssetShower::OnAssetWarning);
    ShowAsset();
}

void AssetShower::OnDisabled() {
    auto& events = EventDispatcher::Instance();
    if (events.Disposed()) return;
    events.RemoveListener<AssetChangedEvent>(this, &AssetShower::OnAssetChanged);
    events.RemoveListener<AssetInvaidWarning>(this, &AssetShower::OnAssetWarning);
}

void AssetShower::ShowAsset() {
    const int amount = XLQ::Data::DataManager::Instance().PlayerResourceManager().GetAsset(type, assetId);
    textValue->SetText(XLQ::UI::AmountText(amount));
}

void AssetShower::OnAssetChanged(const AssetChangedEvent& event) {
    // JustUpdateView refreshes whatever the id; otherwise the id must match and the event must ask
    // for an immediate update.
    if (event.JustUpdateView() || (event.AssetId() == assetId && event.UpdateImediately())) ShowAsset();
}

void AssetShower::OnAssetWarning(const AssetInvaidWarning& event) {
    if (event.AssetId() != assetId || event.AssetType() != type) return;
    // A warning during a flash starts it again from the text's own colour.
    effecTweener.Kill();
    textValue->SetColor(normalColor);
    effecTweener = Engine::Tween::Value(*this, normalColor, Engine::Color(WARNING), FLASH,
                                        [this](Engine::Color color) { textValue->SetColor(color); })
                       .Eased(Engine::Ease::Linear)
                       .Looped(FLASH_PASSES, Engine::Tween::Loop::Yoyo)
                       .OnComplete([this] { textValue->SetColor(normalColor); });
}

void AssetShower::OpenShop() {
    EventDispatcher::Instance().Dispatch(AssetBuyClickedEvent(type, assetId));
}
