#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"
#include "engine/scene/Component.h"

namespace Engine {
class ParticleEmitter;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace UI::ScreenCover {

/// A row of reward slots with a button that closes it, which the back key presses too. Shown by
/// ScreenCover::ShowClaimRewardsPanel. The slots are borrowed from the pool that outlasts scenes and go back to it
/// when the panel closes or shows other rewards.
class ClaimRewardsCover final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// A preview is titled "可获取" and closed with "确定"; a real claim "祝贺" and "领取", with sparks and a chime.
    void ShowClaimRewardsPanel(const std::vector<XLQ::Data::AssetStruct>& assetStructs, bool isPreviewClaimable);
    /// Closes the panel.
    void OnClaim();

    /// The slots that show now.
    const std::vector<Engine::Ref<XLQ::UI::AssetSlotView>>& SlotViews() const { return slotViews; }

private:
    void OnEnabled() override;
    void GiveSlotsBack();
    /// Shrinks a row of rewards that is wider than its room.
    void FitRow();

    Engine::Ref<Engine::UiText> tittle, txtConfirm;
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::ParticleEmitter> fxClaim;
    std::vector<Engine::Ref<XLQ::UI::AssetSlotView>> slotViews;
};

}  // namespace UI::ScreenCover
