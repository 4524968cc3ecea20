/*
 * Collects characters in `inputCode` until they equal the access code, then opens the cheat panel;
 * a separate action records full points up to a configured stage. The entry is emptied on
 * enabling, on a character that breaks the match and on success.
 */
#include "core/cheat/CheatToolController.h"

#include "core/AppSettings.h"
#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameConfig.h"
#include "core/input/ApplicationHandler.h"
#include "data/DataManager.h"
#include "data/story/StoryDataManager.h"
#include "engine/content/Fields.h"

namespace CheatTool {

void CheatToolController::Describe(Engine::Fields& fields) {
    fields.Required("cheatPanel", cheatPanel)("chapterId", chapterId)("stageId", stageId);
    fields("cheatSeasonButtons", cheatSeasonButtons);
    fields.Action("EnterCodeChar", this, &CheatToolController::EnterCodeChar);
    fields.Action("UnlockToStage", this, &CheatToolController::UnlockToStage);
}

void CheatToolController::OnEnabled() {
    inputCode.clear();
    // The buttons are optional, hence the test; the `GameConfig` asset has to exist once they are
    // set.
    if (cheatSeasonButtons) cheatSeasonButtons->SetActive(ConfigAssetRegistry::GameConfig()->IsEnableTestTool());
}

std::string_view CheatToolController::CheatCode() {
    return AppSettings::Current().cheatCode;
}

void CheatToolController::EnterCodeChar(std::string codeChar) {
    inputCode += codeChar;
    const std::string_view code = CheatCode();
    // A piece from the middle fits too: if the code were "ABC", "B" and then "BC" would be kept,
    // but a following "A" makes "BCA" and empties the entry.
    if (code.find(inputCode) == std::string_view::npos) inputCode.clear();
    if (inputCode != code) return;

    inputCode.clear();
    cheatPanel->SetActive(true);
    // The callback holds its own copy of the panel reference instead of `this`.
    ApplicationHandler::AddBackPressListenner([panel = cheatPanel] { panel->SetActive(false); }, *cheatPanel);
}

void CheatToolController::UnlockToStage() {
    auto& story = XLQ::Data::DataManager::Instance().StoryDataManager();
    for (int chapter = 1; chapter <= chapterId; ++chapter) {
        // With `chapterId` 3 and `stageId` 5, chapters 1 and 2 get 12 stages each and chapter 3
        // gets 5, which makes 29.
        const int last = chapter < chapterId ? STAGES_PER_CHAPTER : stageId;
        for (int stage = 1; stage <= last; ++stage) story.RecordStagePoint(chapter, stage, FULL_POINTS);
    }
}

}  // namespace CheatTool
