/*
 * Fills the victory panel of a story stage. OnShown, called by the base class as the panel opens,
 * sets up the loot, the video button and the opening animation, while SummaryMission starts the
 * stars and writes one line per mission target. The star count is handed to a routine that lights
 * the slots over time, so SummaryMission returns before the first star appears. The three video
 * callbacks extend those of the base class and bring the button and loot list up to date
 * afterwards.
 */
#include "stage/results/AdventureVictoryView.h"

#include <stdexcept>

#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Tween.h"
#include "engine/ui/UiImage.h"
#include "online/AdsManager.h"
#include "stage/GameplayModel.h"
#include "stage/hud/ViewModules.h"

namespace XLQ::Gameplay {
namespace {

/// The stage after which the video doubles loot and the next button stops pulsing.
constexpr int GUIDED_CHAPTER = 1, GUIDED_STAGE = 3;

/// A star pops in: a little large, then settling.
void Pop(Engine::SceneObject& star) {
    // The star starts at 1.6 times its size and reaches 1 in a quarter of a second. OutBack
    // overshoots its goal, so the star dips slightly below full size before it settles.
    star.SetActive(true);
    star.GetTransform().SetLocalScale(Engine::Vec2(1.6f));
    Engine::Tween::Scale(star.GetTransform(), Engine::Vec2(1), 0.25f).Eased(Engine::Ease::OutBack);
}

/// A met target's line keeps its gold star; a missed one's star goes dark.
void MarkMet(const Engine::Component& line, bool isMet) {
    // A line without a child named "Star", or whose star has no image, keeps its look.
    const auto star = line.Owner().Find("Star");
    if (const auto image = star ? star->GetComponent<Engine::UiImage>() : nullptr)
        image->SetColor(*Engine::Color::FromHex(isMet ? "#ffd873" : "#4a3f66"));
}

}  // namespace

void AdventureVictoryView::Describe(Engine::Fields& fields) {
    VictoryPanel::Describe(fields);
    fields("skeletonSummaryMissionPoint", skeletonSummaryMissionPoint);
    fields("tokenView", tokenView)("soulView", soulView)("killsView", killsView)("timeView", timeView);
    fields("lootItemsView", lootItemsView)("btnVideoReward", btnVideoReward)("storyVictoryView", storyVictoryView);
    fields("navigationStory", navigationStory)("btnNextLevel", btnNextLevel)("notifyDot", notifyDot);
}

// The loot list is filled just when there is something to show; with no loot its view is switched
// off instead.
void AdventureVictoryView::OnShown() {
    const auto& loot = Model().LootItems();
    if (lootItemsView) {
        lootItemsView->EnableView(!loot.empty());
        if (!loot.empty()) lootItemsView->UpdateLootItemsView(loot);
    }
    if (navigationStory) navigationStory->SetActive(true);
    if (storyVictoryView) storyVictoryView->SetActive(true);
    // This must come before the guided check below, which hides the button again for a player who
    // has not passed that stage, even when a video is ready.
    ShowVideoButtonIfReady();

    if (Data::DataManager::Instance().StoryDataManager().IsStagePassed(GUIDED_CHAPTER, GUIDED_STAGE)) {
        if (notifyDot) notifyDot->SetActive(true);
    } else {
        if (btnVideoReward) btnVideoReward->SetActive(false);
        // With Yoyo the button grows to 1.15 in 0.4 seconds, shrinks back over the next 0.4, and
        // repeats without end.
        if (btnNextLevel)
            Engine::Tween::Scale(btnNextLevel->GetTransform(), Engine::Vec2(1.15f), 0.4f)
                .Eased(Engine::Ease::OutQuad)
                .Looped(Engine::Tween::FOREVER, Engine::Tween::Loop::Yoyo);
    }
    if (storyVictoryView) {
        storyVictoryView->GetTransform().SetLocalScale(Engine::Vec2(0.85f));
        Engine::Tween::Scale(storyVictoryView->GetTransform(), Engine::Vec2(1), 0.35f).Eased(Engine::Ease::OutBack);
    }
}

// The button needs both loot to double and a video that is ready. Readiness can change while the
// panel is open, so the skip and fail callbacks ask again through this method.
void AdventureVictoryView::ShowVideoButtonIfReady() {
    if (btnVideoReward)
        btnVideoReward->SetActive(!Model().LootItems().empty() &&
                                  AdsManager::IsVideoRewardAvailable(AdsManager::VIDEO_REWARD_ADS));
}

// Writes progress against the goal for each target and colours its star. A met line is moved to
// index 0 as it is handled, so later met targets end up ahead of earlier ones: if Time and then
// Soul are met, Soul stands before Time, and unmet lines follow. A target whose view is not set is
// skipped.
void AdventureVictoryView::SummaryMission(const GameplayModel& model) {
    // The star count is passed by value, so the routine does not depend on the model while it
    // waits.
    StartRoutine(ShowStars(model.SummaryMissionResult()));
    for (const auto& target : model.MissionTargets()) {
        using enum Story::TargetType;
        switch (target.Type()) {
            case Time:
                if (!timeView) break;
                timeView->EnableView(true);
                timeView->UpdateGameTimer(model.TimePassInsec());
                timeView->ShowTimeTarget(model.TargetTimeInSec());
                // On the target exactly still earns the star, so it is listed with the met ones.
                MarkMet(*timeView, model.TimePassInsec() <= model.TargetTimeInSec());
                if (model.TimePassInsec() <= model.TargetTimeInSec()) timeView->SetSiblingIndex(0);
                break;
            case Kills:
                if (!killsView) break;
                killsView->EnableView(true);
                killsView->UpdateKillsView(model.Kills(), model.TargetKills());
                // Kills, souls and tokens are met at the goal or beyond: 30 of 30 counts, 29 does
                // not. Time runs the other way, where less is better.
                MarkMet(*killsView, model.Kills() >= model.TargetKills());
                if (model.Kills() >= model.TargetKills()) killsView->SetSiblingIndex(0);
                break;
            case Soul:
                if (!soulView) break;
                soulView->EnableView(true);
                soulView->UpdateMissionSoulView(model.CollectedSoul(), model.TargetSoul());
                MarkMet(*soulView, model.CollectedSoul() >= model.TargetSoul());
                if (model.CollectedSoul() >= model.TargetSoul()) soulView->SetSiblingIndex(0);
                break;
            case Token:
                if (!tokenView) break;
                tokenView->EnableView(true);
                tokenView->UpdateMissionTokenView(model.CollectedToken(), model.TargetToken());
                MarkMet(*tokenView, model.CollectedToken() >= model.TargetToken());
                if (model.CollectedToken() >= model.TargetToken()) tokenView->SetSiblingIndex(0);
                break;
            case None:
            // These two types have no line on this panel. They are listed so that they do not fall
            // into the default case, which throws.
            case LifeUsed:
                break;
            default:
                throw std::out_of_range("unknown mission target type");
        }
    }
}

// The first star comes after both delays, at 1.2 + 0.5 = 1.7 seconds, and the next ones at 2.2 and
// 2.7. The loop ends at the smaller of the star count and the number of slots, so a higher count
// cannot read past the list. An empty slot still takes its turn and plays the sound.
Engine::Routine AdventureVictoryView::ShowStars(int stars) {
    co_await Engine::Seconds(FIRST_STAR_DELAY);
    for (int i = 0; i < stars && i < static_cast<int>(skeletonSummaryMissionPoint.size()); ++i) {
        co_await Engine::Seconds(STAR_INTERVAL);
        if (const auto& star = skeletonSummaryMissionPoint[i]) Pop(*star);
        SoundManager::Instance().PlaySfxUI(SfxUI::Star_complete);
    }
}

void AdventureVictoryView::OnFinishVideoReward() {
    VictoryPanel::OnFinishVideoReward();
    // The base call has just added the bonus to the model, so the list is redrawn after it to show
    // the doubled amounts.
    if (lootItemsView) lootItemsView->UpdateLootItemsView(Model().LootItems());
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Gold_impact);
    if (btnVideoReward) btnVideoReward->SetActive(false);
}

void AdventureVictoryView::OnSkipVideoReward() {
    VictoryPanel::OnSkipVideoReward();
    ShowVideoButtonIfReady();
}

void AdventureVictoryView::OnFailVideoReward() {
    VictoryPanel::OnFailVideoReward();
    ShowVideoButtonIfReady();
}

}  // namespace XLQ::Gameplay
