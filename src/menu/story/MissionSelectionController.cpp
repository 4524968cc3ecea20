/*
 * Presents a chapter's picture, star bar and milestone buttons, and pays out a milestone when its
 * button is pressed. The chapter comes from the gameplay configuration and the stars and claims
 * from the story data, read again at each refresh, so no progress is kept here. Creation wires the
 * buttons, enabling refreshes the stars and the bar and sets the picture drifting, and disabling
 * pauses the drift. The chapter therefore has to be in the configuration before the page is
 * enabled.
 */
#include "menu/story/MissionSelectionController.h"

#include <fmt/format.h>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "data/DataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "data/story/StoryDataManager.h"
#include "data/story/StoryMissison.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/story/ButtonStarRewardMilestone.h"

namespace XLQ::Entry::Story {

namespace {

constexpr float DRIFT_SCALE = 1.06f;  ///< How far the picture swells while the page shows.
constexpr float DRIFT_TIME = 14;      ///< Seconds of each way.

int ChapterId() {
    return ConfigAssetRegistry::GameplayConfig()->ChapterId();
}

}  // namespace

void MissionSelectionController::Describe(Engine::Fields& fields) {
    fields.Required("imageChapter", imageChapter)
        .Required("listButtonStarRewardMilestones", listButtonStarRewardMilestones)
        .Required("processBar", processBar)("processBarWidth", processBarWidth)("txtChapterPoint", txtChapterPoint);
}

void MissionSelectionController::OnCreated() {
    for (const auto& button : listButtonStarRewardMilestones)
        button->InitListener([this](int index) { ButtonEvent(index); });
}

void MissionSelectionController::OnEnabled() {
    PresentStarMilestoneReward();
    PresentProcessBar();
    // Loads a picture only when there is none yet or just the plain white one. A picture of
    // another chapter stays until UpdateChapterBackground is called.
    if (!imageChapter->GetSprite() || imageChapter->GetSprite() == Engine::Sprite::White())
        UpdateChapterBackground(ChapterId());
    // A drift that still runs is resumed, since building it again would snap the picture back to
    // scale 1. A new one swings from 1 to 1.06 and back, 28 seconds for the round trip.
    if (backgroundTween.IsRunning()) {
        backgroundTween.Resume();
    } else {
        auto& picture = imageChapter->GetTransform();
        picture.SetLocalScale(Engine::Vec2{1});
        backgroundTween = Engine::Tween::Scale(picture, Engine::Vec2{DRIFT_SCALE}, DRIFT_TIME)
                              .Eased(Engine::Ease::InOutSine)
                              .Looped(Engine::Tween::FOREVER, Engine::Tween::Loop::Yoyo);
    }
}

void MissionSelectionController::OnDisabled() {
    backgroundTween.Pause();
}

void MissionSelectionController::UpdateChapterBackground(int chapterId) {
    imageChapter->SetSprite(Engine::Sprite::Load(fmt::format("{}{}", CHAPTER_BACKGROUND, chapterId)));
}

void MissionSelectionController::PresentStarMilestoneReward() {
    auto& story = Data::DataManager::Instance().StoryDataManager();
    const int chapterId = ChapterId();
    const int points = story.GetChapterPoint(chapterId);
    // The place in this list is the milestone index, while a press reports an index taken from the
    // button's sibling place, so the two orders have to agree.
    for (std::size_t i = 0; i < listButtonStarRewardMilestones.size(); ++i) {
        auto& button = *listButtonStarRewardMilestones[i];
        const int milestone = XLQ::Story::StoryMissison::GetStarMilestoneByIndex(static_cast<int>(i));
        button.ShowStarMilestone(milestone);
        // Too few stars win over a claimed mark, and a count equal to the milestone is enough.
        if (points < milestone)
            button.SetAsNotAvailable();
        else if (story.IsClaimedStarRewardAtMilestone(chapterId, milestone))
            button.SetAsClaimed();
        else
            button.SetAsAvailable();
    }
}

float MissionSelectionController::ProcessBarWidth() const {
    const int points = Data::DataManager::Instance().StoryDataManager().GetChapterPoint(ChapterId());
    constexpr float ALL = GameConfig::STAGE_PER_CHAPTER * GameConfig::MAX_STAR_PER_STAGE;
    // Stars beyond the total are capped, so the bar cannot outgrow its width. ALL is a float,
    // which keeps the fraction: 18 of 36 stars at the default width of 950 give 475.
    return std::min(static_cast<float>(points), ALL) / ALL * processBarWidth;
}

void MissionSelectionController::PresentProcessBar() {
    processBar->SetOwnSize({ProcessBarWidth(), processBar->OwnSize().y});
    if (txtChapterPoint) {
        const int points = Data::DataManager::Instance().StoryDataManager().GetChapterPoint(ChapterId());
        // The text shows the points as they are, without the cap that the bar applies.
        txtChapterPoint->SetText(
            fmt::format("{}/{}", points, GameConfig::STAGE_PER_CHAPTER * GameConfig::MAX_STAR_PER_STAGE));
    }
    // An empty bar would still show its rounded ends.
    processBar->Owner().SetActive(ProcessBarWidth() > 0);
}

void MissionSelectionController::ButtonEvent(int buttonIndex) {
    const int chapterId = ChapterId();
    const int milestone = XLQ::Story::StoryMissison::GetStarMilestoneByIndex(buttonIndex);
    const auto& rewards = ConfigAssetRegistry::StoryMission()->GetListRewardAtStar(chapterId, milestone);
    auto& data = Data::DataManager::Instance();
    auto& story = data.StoryDataManager();
    // Checked first, so pressing a claimed milestone neither pays again nor opens the panel.
    if (story.IsClaimedStarRewardAtMilestone(chapterId, milestone)) return;
    // Short of stars, the panel is only a preview: nothing is recorded or granted on this path.
    if (story.GetChapterPoint(chapterId) < milestone) return ScreenCover::ShowClaimRewardsPanel(rewards, true);

    // The claim is recorded before the buttons are redrawn, because they read their state from
    // that record, and before the rewards are granted, so a further press already stops at the
    // check above.
    story.ClaimStoryStarRewardAtMilestone(chapterId, milestone);
    PresentStarMilestoneReward();
    data.PlayerResourceManager().GainAssets(rewards, false, true);
    ScreenCover::ShowClaimRewardsPanel(rewards, false);
}

void MissionSelectionController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

}  // namespace XLQ::Entry::Story
