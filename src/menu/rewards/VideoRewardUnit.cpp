/*
 * Shows one video's rewards in slots borrowed from the shared pool and passes on clicks of its
 * watch button. ShowRewards fills listRewardSlotViews, EnableTicks works on that list, and
 * GiveSlotsBack empties it, both before a refill and when the unit is disabled.
 */
#include "menu/rewards/VideoRewardUnit.h"

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/pooling/ObjectPooler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/resources/AssetStruct.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Rewards {

void VideoRewardUnit::Describe(Engine::Fields& fields) {
    fields.Required("watchButton", watchButton)("watchLabel", watchLabel);
    fields.Action("OnClickWatchVideo", this, &VideoRewardUnit::OnClickWatchVideo);
}

void VideoRewardUnit::ShowRewards(const Data::GroupAssetStruct& group) {
    // Returning the old slots first means a repeated call replaces the row instead of adding to
    // it.
    GiveSlotsBack();
    if (Owner().ChildCount() == 0) throw std::logic_error("A video's row needs a first child for its rewards");
    auto& row = Owner().Child(0);
    for (const auto& asset : group.AssetStructs()) {
        const auto slot = ConfigAssetRegistry::DontDestroyObjectItem()->GetAssetSlotItem();
        const auto view = slot->GetComponent<UI::AssetSlotView>();
        // The pool lends its slots to every screen: another screen's click or highlight does not belong here.
        view->OnClickCallBack = nullptr;
        view->EnableHighlight(false);
        view->ShowAssetIcon(asset, false);
        view->Init(row, false);
        listRewardSlotViews.push_back(view);
    }
}

void VideoRewardUnit::EnableTicks(bool isEnable) {
    // This reaches only the slots now held, so ShowRewards has to run first.
    for (const auto& slot : listRewardSlotViews)
        if (slot) slot->EnableTick(isEnable);
}

void VideoRewardUnit::SetWatchable(bool isWatchable, const std::string& label) {
    watchButton->SetInteractable(isWatchable);
    if (watchLabel) watchLabel->SetText(label);
}

void VideoRewardUnit::OnClickWatchVideo() {
    onClickWatchVideo.Raise(indexCount);
}

void VideoRewardUnit::OnDisabled() {
    GiveSlotsBack();
}

void VideoRewardUnit::GiveSlotsBack() {
    // A slot may have been destroyed while it was on loan; its Ref is then empty and is skipped.
    for (const auto& slot : listRewardSlotViews)
        if (slot) Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
    // Clearing the list makes a second call harmless: no slot is pushed to the pool twice.
    listRewardSlotViews.clear();
}

}  // namespace XLQ::Entry::Rewards
