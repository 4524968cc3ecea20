/*
 * Fills a row with pooled slots, one per reward, and remembers them in `slotViews` until they are
 * handed back. Showing returns the slots of the previous call, fills the row, switches the panel
 * on and then fits the row to its room. Claiming hides the panel and returns the slots; it reports
 * nothing to the caller.
 */
#include "core/covers/ClaimRewardsCover.h"

#include <algorithm>
#include <limits>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "core/widgets/AssetSlotView.h"
#include "engine/content/Fields.h"
#include "engine/effects/ParticleEmitter.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

using namespace Engine;
using XLQ::Common::Pooling::ObjectPooler;
using XLQ::UI::AssetSlotView;

namespace UI::ScreenCover {

void ClaimRewardsCover::Describe(Fields& fields) {
    // `fxClaim` is the one reference that is not required, which is why it is tested before it is
    // played.
    fields.Required("tittle", tittle).Required("txtConfirm", txtConfirm).Required("root", root)("fxClaim", fxClaim);
    fields.Action("OnClaim", this, &ClaimRewardsCover::OnClaim);
}

void ClaimRewardsCover::ShowClaimRewardsPanel(const std::vector<XLQ::Data::AssetStruct>& assetStructs,
                                              bool isPreviewClaimable) {
    // Slots of rewards that were shown but never claimed would otherwise stay in the row beside the new ones.
    GiveSlotsBack();
    for (const auto& reward : assetStructs) {
        const auto slot = ConfigAssetRegistry::DontDestroyObjectItem()->GetAssetSlotItem();
        const auto view = slot->GetComponent<AssetSlotView>();
        slotViews.push_back(view);
        // The pool lends the same slots to every screen: what another one left on them does not belong here.
        view->OnClickCallBack = nullptr;
        view->EnableHighlight(false);
        view->ShowAssetIcon(reward, false);
        view->Init(*root, false);
    }
    Owner().SetActive(true);
    FitRow();
    if (!isPreviewClaimable) {
        if (fxClaim) fxClaim->Play();
        SoundManager::Instance().PlaySfxUI(SfxUI::Reward);
    }
    tittle->SetText(isPreviewClaimable ? "可获取" : "祝贺");
    txtConfirm->SetText(isPreviewClaimable ? "确定" : "领取");
}

void ClaimRewardsCover::OnEnabled() {
    ApplicationHandler::AddBackPressListenner([this] { OnClaim(); }, Owner());
}

void ClaimRewardsCover::OnClaim() {
    Owner().SetActive(false);
    GiveSlotsBack();
}

void ClaimRewardsCover::FitRow() {
    Transform& row = root->GetTransform();
    // Full size comes first: a scale left by an earlier, wider row would falsify the widths
    // measured below.
    row.SetLocalScale({1, 1});
    const auto room = root->GetComponent<UiRect>();
    // Without slots, `left` and `right` would keep their extreme starting values, and without a
    // rect there is no width to compare with. The row then stays at scale 1.
    if (slotViews.empty() || !room) return;
    // The slots have only just been added, so the layout runs now, before their bounds are read.
    Owner().GetComponent<UiRect>()->LayOut();
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    for (const auto& slot : slotViews) {
        const Rect bounds = slot->GetComponent<UiRect>()->Bounds();
        left = std::min(left, bounds.min.x);
        right = std::max(right, bounds.max.x);
    }
    const float width = room->Bounds().Size().x;
    // Slots that span 1200 in a room of 900 get the scale 900 / 1200 = 0.75; a row that fits keeps
    // 1.
    if (right - left > width) row.SetLocalScale(Vec2(width / (right - left)));
}

// Skips slots that no longer exist and empties the list, so a second call has nothing to hand back
// twice.
void ClaimRewardsCover::GiveSlotsBack() {
    for (const auto& slot : slotViews)
        if (slot) ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
    slotViews.clear();
}

}  // namespace UI::ScreenCover
