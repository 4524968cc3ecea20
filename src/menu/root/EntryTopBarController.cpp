#include "menu/root/EntryTopBarController.h"

#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"
#include "menu/root/EntryController.h"

namespace XLQ::Entry {

void EntryTopBarController::Describe(Engine::Fields& fields) {
    fields.Required("txtPlayerName", txtPlayerName);
    fields.Action("OnBackScreen", this, &EntryTopBarController::OnBackScreen);
    fields.Action("OnSetting", this, &EntryTopBarController::OnSetting);
}

void EntryTopBarController::ShowPlayerBasicInfo() {
    // There is no account to sign in to yet, so the menu greets the player by the hero's name.
    txtPlayerName->SetText(std::string(GUEST_NAME));
}

void EntryTopBarController::OnBackScreen() {
    if (const auto root = EntryController::Instance()) root->OnBackScreen();
}

void EntryTopBarController::OnSetting() {
    if (const auto root = EntryController::Instance()) root->OpenSettingPanel();
}

void EntryTopBarController::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

}  // namespace XLQ::Entry
