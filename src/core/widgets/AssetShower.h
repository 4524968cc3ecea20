#pragma once

#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiText;
}

class AssetChangedEvent;
class AssetInvaidWarning;

/// The counter of one currency or material in a screen's top bar. It shows what the player owns, follows every
/// change, flashes red when a purchase failed for want of it, and its button asks the menu to open the shop on it
/// (`AssetBuyClickedEvent`). Build one from the template "UI/AssetCounter". It hears nothing while it is hidden.
class AssetShower final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowAsset();
    void OpenShop();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnAssetChanged(const AssetChangedEvent& event);
    void OnAssetWarning(const AssetInvaidWarning& event);

    AssetType type = AssetType::Asset;
    int assetId = 1;
    Engine::Ref<Engine::UiText> textValue;
    Engine::Tween effecTweener;
    Engine::Color normalColor;  ///< The text's own colour, which a flash returns to.
};
