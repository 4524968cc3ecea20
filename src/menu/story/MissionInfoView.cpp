/*
 * Fills the box that names a stage and lists its targets, and starts play from it. Showing a stage
 * looks its targets up in the story configuration, hides the four target lines and turns on those
 * the targets call for. The stage to show comes in as arguments, while starting reads chapter and
 * stage from the shared gameplay configuration, so a caller sets that configuration before the
 * start.
 */
#include "menu/story/MissionInfoView.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "data/story/StoryMissison.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"
#include "menu/root/EntryController.h"
#include "menu/story/StoryModeController.h"
#include "menu/story/StoryWords.h"

namespace XLQ::Entry::Story {

using XLQ::Story::TargetType;

namespace {

/// Hours, minutes and seconds, two digits each.
std::string TimeSpan(int seconds) {
    // Only minutes and seconds wrap at 60, hours run on: 3725 seconds give 01:02:05.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

void MissionInfoView::TargetView::Describe(Engine::Fields& fields) {
    fields.Required("view", view).Required("text", text);
}

void MissionInfoView::Describe(Engine::Fields& fields) {
    fields.Required("missionName", missionName)
        .Required("timeView", timeView)
        .Required("soulView", soulView)
        .Required("tokenView", tokenView)
        .Required("killView", killView);
    fields.Action("StartMission", this, &MissionInfoView::StartMission);
}

void MissionInfoView::ShowMissionInfo(int chapterId, int levelId) {
    missionName->SetText(fmt::format("{} {}-{}", StoryWords::MISSION, chapterId, levelId));
    UpdateMissionInfoView(ConfigAssetRegistry::StoryMission()->GetStoryMissionData(chapterId, levelId));
}

void MissionInfoView::UpdateMissionInfoView(const std::vector<XLQ::Story::MissionTarget>& missionData) {
    // The loop below only turns lines on, so without this reset a line of the previously shown
    // stage would stay.
    HideAllMissionView();
    const auto show = [](TargetView& line, const std::string& text) {
        line.view->SetActive(true);
        line.text->SetText(text);
    };
    // Each type has one line, so if two targets share a type, the later text replaces the earlier
    // one.
    for (const auto& target : missionData) {
        const int value = target.Target();
        switch (target.Type()) {
            case TargetType::Time:
                show(timeView, fmt::format("Finish within {}", TimeSpan(value)));
                break;
            case TargetType::Kills:
                show(killView, fmt::format("Defeat {} {}", value, value == 1 ? "foe" : "foes"));
                break;
            case TargetType::Soul:
                show(soulView, fmt::format("Gather {} {}", value, value == 1 ? "soul" : "souls"));
                break;
            case TargetType::Token:
                show(tokenView, fmt::format("Find {} {}", value, value == 1 ? "token" : "tokens"));
                break;
            // These types are accepted but have no line; they must be listed here to keep them
            // from reaching the throw.
            case TargetType::None:
            case TargetType::LifeUsed:
                break;
            default:
                throw std::out_of_range(fmt::format("No view for target type {}", static_cast<int>(target.Type())));
        }
    }
}

void MissionInfoView::HideAllMissionView() {
    for (auto* line : {&timeView, &soulView, &tokenView, &killView}) line->view->SetActive(false);
}

void MissionInfoView::StartMission() {
    const auto root = EntryController::Instance();
    if (!root) return;
    const auto& config = *ConfigAssetRegistry::GameplayConfig();
    // The page may still show a chapter that a new record has not opened.
    if (!StoryModeController::IsChapterAvaileble(config.ChapterId()) ||
        !StoryModeController::IsStageAvaiable(config.MissionId())) {
        ScreenCover::ShowToast("This stage is still locked");
        return;
    }
    // A missing cover does not stop the start; only the choice of the loading picture is skipped.
    if (const auto cover = ScreenCover::Instance()) cover->SetLoadingTextureType(LoadingContentType::Story);
    // Comes after both checks, so a refused start leaves the hero setup alone, and before the load
    // is asked for.
    EntryController::SetUpPlayerHeroGameplayConfig();
    root->LoadGameplayFromConfig();
}

void MissionInfoView::EnableView(bool isEnable) {
    Owner().SetActive(isEnable);
}

}  // namespace XLQ::Entry::Story
