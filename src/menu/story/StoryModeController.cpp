/*
 * Runs the two pages of the story menu and the choice of chapter and stage. A choice is checked
 * against the player's progress, written to the gameplay configuration and then shown; the order
 * matters because the stage page, the stage checks and the start of play read the chapter back
 * from there. The page to reopen is kept in the menu memory. Among the things that change during
 * use, the component itself keeps only the highlighted stage button and the width its chapter list
 * was laid out for.
 */
#include "menu/story/StoryModeController.h"

#include <fmt/format.h>

#include <stdexcept>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "core/input/ApplicationHandler.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "data/story/StoryMissison.h"
#include "engine/content/Fields.h"
#include "engine/platform/Log.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/main/MenuMemory.h"
#include "menu/root/EntryController.h"
#include "menu/story/BtnStoryMission.h"
#include "menu/story/MissionInfoView.h"
#include "menu/story/MissionSelectionController.h"
#include "menu/story/StoryWords.h"

namespace XLQ::Entry::Story {

namespace {

Data::StoryDataManager& StoryData() {
    return Data::DataManager::Instance().StoryDataManager();
}

GameplayConfig& Config() {
    return *ConfigAssetRegistry::GameplayConfig();
}

}  // namespace

void StoryModeController::Describe(Engine::Fields& fields) {
    fields.Required("chapterSelectionPanel", chapterSelectionPanel)
        .Required("missionSelectionPanel", missionSelectionPanel)
        .Required("missionPanel", missionPanel)
        .Required("SelectedChapterText", SelectedChapterText)
        .Required("chapterTittle", chapterTittle)
        .Required("missionInfoView", missionInfoView)
        .Required("chapterScrollContent", chapterScrollContent)
        .Required("missionSelectList", missionSelectList)("chapterElementSize", chapterElementSize);
    fields.Action("BackToChapterSelectionPanel", this, &StoryModeController::BackToChapterSelectionPanel);
}

StoryPanel StoryModeController::CurrentPanel() {
    return MenuMemory::Get().storyPanel;
}

void StoryModeController::SetCurrentPanel(StoryPanel value) {
    MenuMemory::Get().storyPanel = value;
}

void StoryModeController::OnCreated() {
    LayOutChapterList();
}

void StoryModeController::OnStarted() {
    // Goes through the usual choice, so the configured stage gives way to the first one not yet
    // passed, provided that one is available.
    SelectMission(TheHighestMissionId());
}

void StoryModeController::OnFrame(float) {
    // A window of another shape gives the list another width.
    const float width = Engine::UiRect::AreaOf(*chapterScrollContent->Owner().Parent()).Size().x;
    // The stored width is this same measurement, so an exact comparison is enough and an unchanged
    // window causes no new layout.
    if (width != laidOutForWidth) LayOutChapterList();
}

void StoryModeController::LayOutChapterList() {
    auto& content = chapterScrollContent->Owner();
    const float viewWidth = Engine::UiRect::AreaOf(*content.Parent()).Size().x;
    laidOutForWidth = viewWidth;
    const float cell = chapterElementSize.x;
    // The margin brings the first card's centre to the middle of the view. With a view of 1280 and
    // cells of 320 it is 480, and the first centre lies at 480 + 160 = 640. A view narrower than a
    // card gets no margin.
    const float margin = std::max(0.0f, (viewWidth - cell) / 2);
    const int count = content.ChildCount();
    chapterScrollContent->SetOwnSize({2 * margin + cell * static_cast<float>(count), chapterElementSize.y});
    // A child without a rect is not moved but still takes up a cell, since the count and the index
    // include it.
    for (int i = 0; i < count; ++i)
        if (const auto card = content.Child(i).GetComponent<Engine::UiRect>())
            card->SetAnchoredPosition({margin + cell * (static_cast<float>(i) + 0.5f), 0});
}

void StoryModeController::OpenCurrentPanel() {
    SetActive(true);
    switch (CurrentPanel()) {
        case StoryPanel::Mission:
            // The chapter may have closed since, as it does for a new record after a sign-out.
            if (!IsChapterAvaileble(Config().ChapterId())) {
                // Falls back to stage 1-1 and opens again as the chapter page. That page does not
                // pass through this check, so the call repeats at most once.
                Config().SetChapterId(1);
                Config().SetMissionId(1);
                SetCurrentPanel(StoryPanel::Chapter);
                return OpenCurrentPanel();
            }
            ShowMissionPage();
            EntryController::Instance()->EnableEntryTopBar(true);
            // Restores the remembered stage, unlike SelectChapter, which moves on to the first
            // stage not yet passed.
            SelectMission(Config().MissionId());
            ApplicationHandler::AddBackPressListenner([this] { BackToChapterSelectionPanel(); },
                                                      *missionSelectionPanel);
            break;
        case StoryPanel::Chapter:
            missionSelectionPanel->SetActive(false);
            chapterSelectionPanel->SetActive(true);
            EntryController::Instance()->EnableEntryTopBar(true);
            break;
        default:
            throw std::out_of_range(fmt::format("No story page {}", static_cast<int>(CurrentPanel())));
    }
}

void StoryModeController::ShowMissionPage() {
    const int chapterId = Config().ChapterId();
    chapterSelectionPanel->SetActive(false);
    // The heading before the page shows, since the page's stars and background read the chapter too.
    ShowChapterHeading(chapterId);
    missionSelectionPanel->SetActive(true);
    // Enabling the page loads a picture only if it has none, so without this call the previous
    // chapter's picture would stay.
    missionPanel->UpdateChapterBackground(chapterId);
}

void StoryModeController::ShowChapterHeading(int chapterId) {
    SelectedChapterText->SetText(fmt::format("{} <color=red>{}</color>", StoryWords::CHAPTER, chapterId));
    chapterTittle->SetText(ConfigAssetRegistry::StoryMission()->GetChapterMission(chapterId).ChapterTittle());
}

void StoryModeController::SelectChapter(int chapterId) {
    // A locked chapter is refused before anything is written, so the chosen chapter, stage and
    // page stay as they were.
    if (!IsChapterAvaileble(chapterId)) {
        ScreenCover::ShowNotify("CHAPTER LOCKED",
                                fmt::format("Collect {} stars in the previous chapter to unlock this one.",
                                            Data::StoryDataManager::PREVIOUS_CHAPTER_STAR_REQUIRE));
        return;
    }
    // Forgotten before the new choice: SelectMission would otherwise set the old chapter's button
    // back to Available, though the stage at that place may be locked in the new chapter.
    lastSelectedMissionBtn = nullptr;
    // The chapter goes in first, because ShowMissionPage, TheHighestMissionId and the stage check
    // take it from the configuration.
    Config().SetChapterId(chapterId);
    SetCurrentPanel(StoryPanel::Mission);
    ShowMissionPage();
    ApplicationHandler::AddBackPressListenner([this] { BackToChapterSelectionPanel(); }, *missionSelectionPanel);
    SelectMission(TheHighestMissionId());
    EntryController::Instance()->EnableEntryTopBar(true);
}

void StoryModeController::SelectMission(int missionId, BtnStoryMission* button) {
    // Comes before the availability check so that the end of the last chapter gets its own
    // message. In the other chapters a stage past the maximum goes on to the ordinary check.
    if (missionId > GameConfig::MAX_STAGE_PER_CHAPTER &&
        Config().ChapterId() == Data::StoryDataManager::MAX_AVAILABLE_CHAPTER) {
        ScreenCover::ShowNotify("STAGE UNAVAILABLE", "This stage is coming soon.");
        return;
    }
    // Refusing here leaves the earlier stage configured, shown and highlighted.
    if (!IsStageAvaiable(missionId)) {
        ScreenCover::ShowToast("Win the previous stage first");
        return;
    }
    Config().SetMissionId(missionId);
    missionInfoView->ShowMissionInfo(Config().ChapterId(), missionId);

    // With no remembered button, the new stage's own button stands in and simply passes through
    // Available to Select. The old button is reset before the new one is marked, so choosing the
    // same stage twice still ends in Select.
    if (!lastSelectedMissionBtn) lastSelectedMissionBtn = MissionButton(missionId);
    if (lastSelectedMissionBtn) lastSelectedMissionBtn->UpdateButtonView(MissionStatus::Available);
    // A choice made without a press looks the button up by stage. If the list has none for it,
    // nothing is highlighted.
    lastSelectedMissionBtn = button ? button : MissionButton(missionId);
    if (lastSelectedMissionBtn) lastSelectedMissionBtn->UpdateButtonView(MissionStatus::Select);
}

// Only the page changes; chapter and stage stay in the configuration.
void StoryModeController::BackToChapterSelectionPanel() {
    missionSelectionPanel->SetActive(false);
    chapterSelectionPanel->SetActive(true);
    SetCurrentPanel(StoryPanel::Chapter);
}

bool StoryModeController::IsChapterAvaileble(int chapterId) {
    // With the test tool on, progress is ignored and only the range of chapters counts.
    if (ConfigAssetRegistry::GameConfig()->IsEnableTestTool())
        return chapterId >= 1 && chapterId <= Data::StoryDataManager::MAX_AVAILABLE_CHAPTER;
    return StoryData().IsChapterAvailable(chapterId);
}

// The answer holds for the chapter now in the configuration, so a caller asking about another
// chapter has to set it first.
bool StoryModeController::IsStageAvaiable(int stageId) {
    return StoryData().IsStageAvailable(Config().ChapterId(), stageId);
}

MissionStatus StoryModeController::GetStageStatus(int stageId) {
    return IsStageAvaiable(stageId) ? MissionStatus::Available : MissionStatus::Lock;
}

int StoryModeController::TheHighestMissionId() {
    // Looks for the first gap, not the last win: with stages 1, 2 and 4 passed the answer is 3.
    for (int stage = 1; stage <= GameConfig::MAX_STAGE_PER_CHAPTER; ++stage)
        if (!StoryData().IsStagePassed(Config().ChapterId(), stage)) return stage;
    return GameConfig::MAX_STAGE_PER_CHAPTER;
}

void StoryModeController::OnFinishStoryVideo() {
    SetCurrentPanel(StoryPanel::Mission);
    auto& config = Config();
    // StartMission takes no arguments and checks the configured chapter and stage, so all of this
    // has to be written before it.
    config.SetGameMode(::GameMode::Story);
    config.SetChapterId(1);
    config.SetMissionId(1);
    missionInfoView->StartMission();
}

void StoryModeController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

BtnStoryMission* StoryModeController::MissionButton(int stageId) const {
    auto& list = missionSelectList->Owner();
    // Stage ids count from 1 and children from 0, so stage 3 is child 2. An id outside the list
    // gives null, which callers must expect.
    if (stageId < 1 || stageId > list.ChildCount()) return nullptr;
    return list.Child(stageId - 1).GetComponent<BtnStoryMission>().Get();
}

BtnStoryMission* StoryModeController::LastSelectedMissionButton() const {
    return lastSelectedMissionBtn ? lastSelectedMissionBtn.Get() : nullptr;
}

}  // namespace XLQ::Entry::Story
