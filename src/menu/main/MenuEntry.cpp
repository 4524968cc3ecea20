/*
 * Decides once, at creation, whether a main-page button can be used, by asking the panel registry
 * for its template.
 */
#include "menu/main/MenuEntry.h"

#include "core/widgets/Notification.h"
#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "menu/main/MainMenuController.h"

namespace XLQ::Entry {

void MenuEntry::Describe(Engine::Fields& fields) {
    fields.Required("panel", panel).Required("soon", soon);
}

bool MenuEntry::IsOpen() const {
    return MainMenuController::HasPanel(panel);
}

void MenuEntry::OnCreated() {
    const bool open = IsOpen();
    soon->SetActive(!open);
    if (open) return;
    // Button and dot are both optional, so a closed entry that lacks either one still shows its
    // badge.
    if (const auto button = GetComponent<Engine::Button>()) button->SetInteractable(false);
    if (const auto dot = GetComponent<XLQ::Notification::Notification>()) {
        dot->SetEnabled(false);
        dot->DotObject().SetActive(false);
    }
}

}  // namespace XLQ::Entry
