/*
 * Shows one quest as a row: its name, icon, reward and progress. The row decides nothing about
 * claims; it raises an event with itself as the argument, and the listener checks the claim and
 * calls back to redraw it.
 */
#include "menu/quest/QuestSlotView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/widgets/AssetSlotView.h"
#include "data/quests/DailyQuestConfig.h"
#include "engine/content/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

namespace XLQ::Entry::Quest {

void QuestSlotView::Describe(Engine::Fields& fields) {
    fields.Required("txtQuestName", txtQuestName)
        .Required("txtQuestContent", txtQuestContent)
        .Required("btnClaim", btnClaim)
        .Required("completeHighlight", completeHighlight)
        .Required("inProcess", inProcess)
        .Required("rewardAnchor", rewardAnchor)("imgQuestIcon", imgQuestIcon);
    fields.Action("OnAcquireReward", this, &QuestSlotView::OnAcquireReward);
}

void QuestSlotView::ShowQuestInfo(const Data::Quest::QuestConfig& config, int targetIndex) {
    questId = config.QuestId();
    txtQuestName->SetText(config.QuestName());
    // The icon is optional. Its sprite name ends in the quest id's number, so renumbering the ids
    // would change which icons are loaded.
    if (imgQuestIcon)
        imgQuestIcon->SetSprite(Engine::Sprite::Load(fmt::format("{}{}", QUEST_ICON, static_cast<int>(questId))));
    // The slot is borrowed once and kept; showing another quest in this row only changes the
    // slot's contents.
    if (!assetSlotView) {
        const auto slot = ConfigAssetRegistry::DontDestroyObjectItem()->GetAssetSlotItem();
        assetSlotView = slot->GetComponent<UI::AssetSlotView>();
        // The pool lends its slots to every screen: another screen's click or highlight does not belong here.
        assetSlotView->OnClickCallBack = nullptr;
        assetSlotView->EnableHighlight(false);
        assetSlotView->Init(*rewardAnchor, true);
        assetSlotView->SetAnchorType({0.5f, 0.5f}, {0.5f, 0.5f});
        assetSlotView->SetAnchorPosition({0, 0});
    }
    ShowReward(config, targetIndex);
}

void QuestSlotView::ShowReward(const Data::Quest::QuestConfig& config, int targetIndex) {
    if (assetSlotView) assetSlotView->ShowAssetIcon(config.GetQuestTargetByIndex(targetIndex).Reward(), false);
}

// Progress is capped in the text, so 7 of 5 reads as 5 of 5. Below the target the row is in
// process, whatever `isComplete` says; at or above it, the row shows either the claim button or
// the completed highlight.
void QuestSlotView::UpdateProcessContent(const std::string& content, int process, int target, bool isComplete) {
    txtQuestContent->SetText(fmt::format(fmt::runtime(CONTENT_FORMAT), content, std::min(process, target), target));
    const bool claimable = process >= target && !isComplete;
    btnClaim->SetActive(claimable);
    completeHighlight->SetActive(process >= target && isComplete);
    inProcess->SetActive(process < target);
    if (assetSlotView) assetSlotView->EnableTick(process >= target && isComplete);
    // Unfinished rows keep their place, while claimable ones move to the top and completed ones to
    // the bottom. When several are claimable, the last one updated ends up first.
    if (process < target) return;
    if (isComplete)
        Owner().SetAsLastSibling();
    else
        Owner().SetSiblingIndex(0);
}

void QuestSlotView::OnAcquireReward() {
    onClaimQuestReward.Raise(*this);
}

Engine::UiRect& QuestSlotView::RectTrans() {
    // Looked up on first use and kept for later calls.
    if (!rectTrans) rectTrans = GetComponent<Engine::UiRect>();
    return *rectTrans;
}

}  // namespace XLQ::Entry::Quest
