#include "menu/root/EnableMenuPanel.h"

#include "data/DataManager.h"
#include "data/player/PlayerSettingManager.h"
#include "menu/root/EntryController.h"

namespace XLQ::Entry {

void EnableMenuPanel::OnStarted() {
    auto root = EntryController::Instance();
    // A root made here opens the main page by itself, at its own start.
    const bool isNewRoot = !root;
    if (isNewRoot) root = &EntryController::Create();

    auto& settings = Data::DataManager::Instance().PlayerSettingManager();
    if (!settings.HasShowStoryMovie()) {
        settings.SetHasShowStoryMovie(true);
        return;
    }
    if (!isNewRoot) root->Reactive();
}

}  // namespace XLQ::Entry
