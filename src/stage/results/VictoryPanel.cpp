/*
 * Runs what the won-stage panels share: opening, leaving and the rewarded video. Activating the
 * panel leads to OnEnabled, which calls the mode's OnShown; the next, menu and retry buttons call
 * the mode's OnLeaving and then the controller. The video button requests an ad whose outcome
 * comes back through one of three virtual callbacks, so a derived panel can extend each.
 */
#include "stage/results/VictoryPanel.h"

#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "online/AdsManager.h"
#include "online/GameAnalytics.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/GameplayModel.h"

namespace XLQ::Gameplay {

void VictoryPanel::Describe(Engine::Fields& fields) {
    fields("sfxImpactClear", sfxImpactClear);
    fields.Action("OnNextClicked", this, &VictoryPanel::OnNextClicked)
        .Action("OnMenuClicked", this, &VictoryPanel::OnMenuClicked)
        .Action("OnRetryClicked", this, &VictoryPanel::OnRetryClicked)
        .Action("OnClickVideoReward", this, &VictoryPanel::OnClickVideoReward);
}

void VictoryPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void VictoryPanel::OnEnabled() {
    ApplicationHandler::ClearStack();
    OnShown();
    if (sfxImpactClear) SoundManager::PlaySound(*sfxImpactClear);
}

GameplayController& VictoryPanel::Controller() {
    return GameplayManager::Instance()->GameController();
}

GameplayModel& VictoryPanel::Model() {
    return GameplayManager::Instance()->Model();
}

// The three exits are not virtual; a mode hooks in through OnLeaving instead. It runs first, so
// borrowed objects are handed back before the controller starts to change the stage.
void VictoryPanel::OnNextClicked() {
    OnLeaving();
    Controller().NextMission();
}

void VictoryPanel::OnMenuClicked(bool isBackToMainMenu) {
    OnLeaving();
    Controller().BackToMenu(isBackToMainMenu);
}

void VictoryPanel::OnRetryClicked() {
    OnLeaving();
    Controller().Retry();
}

void VictoryPanel::OnClickVideoReward() {
    // Without a ready video the click ends in a toast, and neither an ad request nor the analytics
    // event follows.
    if (!AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS)) {
        ScreenCover::ShowToast("Video is not available!");
        return;
    }
    // The ad may finish after this panel is gone. The callbacks therefore hold a Ref and test it,
    // where a captured raw pointer could dangle.
    const Engine::Ref<VictoryPanel> self(this);
    AdsManager::ShowVideoRewardedAds(
        AdsManager::VIDEO_REWARD_ADS,
        [self] {
            if (self) self->OnFinishVideoReward();
        },
        [self] {
            if (self) self->OnSkipVideoReward();
        },
        [self] {
            if (self) self->OnFailVideoReward();
        });
    GameAnalytics::LogEvent(GameAnalytics::DOUBLE_GOLD_VIDEO_CLICK);
}

void VictoryPanel::OnFinishVideoReward() {
    auto& model = Model();
    // A copy is needed, because the loop adds to the model's loot while walking the list. The same
    // copy is then granted, so a stack of 50 becomes 100 in the model while just the extra 50 is
    // granted here.
    const auto collected = model.LootItems();
    for (const auto& stack : collected) model.AddLootedItem(stack);
    GameplayController::GrantLoot(collected);
    ScreenCover::ShowToast("Get double coin!");
}

void VictoryPanel::OnSkipVideoReward() {
    ScreenCover::ShowToast("Video skipped. Failed to get bonus rewards");
}

void VictoryPanel::OnFailVideoReward() {
    ScreenCover::ShowToast("Failed to show video!");
}

}  // namespace XLQ::Gameplay
