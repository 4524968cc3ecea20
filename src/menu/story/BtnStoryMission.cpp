/*
 * Draws one stage button and passes its click to the story controller. The stage number comes from
 * the button's place among its siblings, while the chapter is read from the shared gameplay
 * config, so the same buttons serve whichever chapter is set there. Each enabling fetches the
 * status and the stars again. `UpdateButtonView` turns a status into sprite, number and lock.
 */
#include "menu/story/BtnStoryMission.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "menu/story/StoryModeController.h"

namespace XLQ::Entry::Story {

void BtnStoryMission::Describe(Engine::Fields& fields) {
    fields.Required("displayText", displayText).Required("buttonImage", buttonImage);
    fields("selectSprite", selectSprite)("availableSprite", availableSprite)("lockSprite", lockSprite);
    fields("bossSprite", bossSprite)("locker", locker)("stagePoints", stagePoints);
    fields.Action("OnButtonClicked", this, &BtnStoryMission::OnButtonClicked);
}

void BtnStoryMission::OnCreated() {
    stageId = Owner().SiblingIndex() + 1;
}

void BtnStoryMission::OnEnabled() {
    UpdateButtonView(StoryModeController::GetStageStatus(stageId));
    ShowStagePoint();
}

void BtnStoryMission::UpdateButtonView(MissionStatus value) {
    // Stored before the switch, so `Status()` reports even a value that changes nothing on screen.
    status = value;
    switch (value) {
        case MissionStatus::None:
            // Leaves the button looking as it did.
            return;
        case MissionStatus::Available:
            EnableLocker(false);
            buttonImage->SetSprite(availableSprite);
            return DisplayButtonName();
        case MissionStatus::Lock:
            EnableLocker(true);
            // The number is wiped while locked; `DisplayButtonName` writes it back when the stage
            // becomes available or selected.
            displayText->SetText("");
            buttonImage->SetSprite(lockSprite);
            return;
        case MissionStatus::Special:
            buttonImage->SetSprite(bossSprite);
            return;
        case MissionStatus::Select:
            EnableLocker(false);
            DisplayButtonName();
            buttonImage->SetSprite(selectSprite);
            return;
    }
    // Reached only by a value that no case names, since every case returns.
    throw std::logic_error(fmt::format("No stage button look {}", static_cast<int>(value)));
}

void BtnStoryMission::ShowStagePoint(const UpdateMissionPointButtonEvent&) {
    // The config must already hold the chapter being shown, or the stars would be another
    // chapter's.
    const int chapterId = ConfigAssetRegistry::GameplayConfig()->ChapterId();
    stagePoint = Data::DataManager::Instance().StoryDataManager().GetStagePoint(chapterId, stageId);
    // With 2 points, marks 0 and 1 are shown and mark 2 is hidden. An empty list shows nothing.
    for (std::size_t i = 0; i < stagePoints.size(); ++i) stagePoints[i]->SetActive(static_cast<int>(i) < stagePoint);
}

void BtnStoryMission::OnButtonClicked() {
    // The button passes itself along with its stage, so the controller knows which one was
    // clicked.
    if (const auto root = EntryController::Instance())
        root->MainMenuController().StoryModeController().SelectMission(stageId, this);
}

void BtnStoryMission::EnableLocker(bool isEnable) {
    if (locker) locker->SetActive(isEnable);
}

void BtnStoryMission::DisplayButtonName() {
    displayText->SetText(std::to_string(stageId));
    Owner().SetName(fmt::format("Stage {}", stageId));
}

}  // namespace XLQ::Entry::Story
