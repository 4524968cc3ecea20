/*
 * Passes the tutorial's calls on to the scene: showing or hiding acts on the whole owning object,
 * while the spoken line is kept only in the text element.
 */
#include "stage/tutorial/NPCDialogPanel.h"

#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"

namespace XLQ::Tutorial {

void NPCDialogPanel::Describe(Engine::Fields& fields) {
    fields.Required("txtDialog", txtDialog);
}

void NPCDialogPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void NPCDialogPanel::ShowDialog(const std::string& content) {
    txtDialog->SetText(content);
}

const std::string& NPCDialogPanel::Dialog() const {
    return txtDialog->Text();
}

}  // namespace XLQ::Tutorial
