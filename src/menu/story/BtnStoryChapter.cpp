/*
 * Draws one chapter card and keeps its size in step with the scrolling list. The chapter number is
 * fixed at creation from the card's place in the list. Each enabling asks again whether the
 * chapter is open, then updates the lock, tint and stars. The scale is worked out anew every late
 * frame, and a click hands the chapter to the story controller.
 */
#include "menu/story/BtnStoryChapter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/sound/SoundManager.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "data/story/StoryMissison.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "menu/story/StoryModeController.h"
#include "menu/story/StoryWords.h"

namespace XLQ::Entry::Story {

namespace {

constexpr Engine::Color LOCKED_TINT{0.5f, 0.5f, 0.5f};

}  // namespace

void BtnStoryChapter::Describe(Engine::Fields& fields) {
    fields.Required("displayText", displayText).Required("txtChapterPoint", txtChapterPoint);
    fields.Required("buttonImage", buttonImage).Required("locker", locker)("txtTitle", txtTitle);
    fields("maxScale", maxScale)("maxDeltaScale", maxDeltaScale);
    // The scale divides by this value, and the clamp before it needs an upper bound no lower than
    // 0.
    fields.Check(maxDeltaScale > 0, "maxDeltaScale", "must be positive");
    fields.Action("OnButtonClicked", this, &BtnStoryChapter::OnButtonClicked);
}

void BtnStoryChapter::OnCreated() {
    // Set before the title is looked up by it. Reordering the cards changes which chapter each one
    // stands for.
    chapterId = Owner().SiblingIndex() + 1;
    if (txtTitle) txtTitle->SetText(ConfigAssetRegistry::StoryMission()->GetChapterMission(chapterId).ChapterTittle());
}

void BtnStoryChapter::OnEnabled() {
    // Each time: a chapter opens while the list is out of sight, in a stage.
    DisplayButton(StoryModeController::IsChapterAvaileble(chapterId));
    ShowChapterPoint();
}

void BtnStoryChapter::DisplayButton(bool isAvailable) {
    available = isAvailable;
    displayText->SetText(fmt::format("{} <color=red>{}</color>", StoryWords::CHAPTER, chapterId));
    buttonImage->SetColor(isAvailable ? Engine::Color{1, 1, 1} : LOCKED_TINT);
    locker->SetActive(!isAvailable);
}

// Relies on `available`, so `DisplayButton` has to run first. A closed chapter hides its points
// and skips the lookup.
void BtnStoryChapter::ShowChapterPoint() {
    txtChapterPoint->Owner().SetActive(available);
    if (!available) return;
    const int points = Data::DataManager::Instance().StoryDataManager().GetChapterPoint(chapterId);
    txtChapterPoint->SetText(
        fmt::format("{}/{}", points, GameConfig::STAGE_PER_CHAPTER * GameConfig::MAX_STAR_PER_STAGE));
}

void BtnStoryChapter::OnLateFrame(float) {
    // The farther from the middle of the view, the smaller, down to its own size.
    const auto view = Owner().Parent() ? Owner().Parent()->Parent() : nullptr;
    const auto own = GetComponent<Engine::UiRect>();
    const auto viewRect = view ? view->GetComponent<Engine::UiRect>() : nullptr;
    if (!own || !viewRect) return;
    const float distance = std::abs(own->Bounds().Center().x - viewRect->Bounds().Center().x);
    const float deltaOffset = std::clamp(distance, 0.0f, maxDeltaScale);
    // A straight line from `maxScale` at the middle to 1 at `maxDeltaScale`. With 1.25 and 250, a
    // card 125 pixels away gets 1.25 - 125 * 0.25 / 250 = 1.125, and from 250 on it stays at 1.
    GetTransform().SetLocalScale(Engine::Vec2{maxScale + deltaOffset * (1 - maxScale) / maxDeltaScale});
}

void BtnStoryChapter::OnButtonClicked() {
    if (const auto root = EntryController::Instance())
        root->MainMenuController().StoryModeController().SelectChapter(chapterId);
    SoundManager::Instance().PlaySfxUI(SfxUI::Click);
}

}  // namespace XLQ::Entry::Story
