/*
 * Shows the weapon button's icon, fading and timed note, and passes presses on to listeners.
 * ShowTextNoti opens the note and schedules DisableTxtNoti to close it; both reach it through
 * NoteView, so they act on the same object.
 */
#include "stage/hud/BtnSwitchWeapon.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace XLQ::Gameplay {

void BtnSwitchWeapon::Describe(Engine::Fields& fields) {
    fields.Required("iconWeapon", iconWeapon).Required("txtNoti", txtNoti)("note", note);
}

void BtnSwitchWeapon::ListenToOnClickEvent(Engine::Handler<> listener) {
    GetComponent<Engine::Button>()->onClick.Add(std::move(listener));
}

void BtnSwitchWeapon::SetInteractableState(bool isInteractable) {
    GetComponent<Engine::UiGroup>()->SetAlpha(isInteractable ? 1.0f : 0.5f);
}

void BtnSwitchWeapon::ShowWeaponIcon(Engine::Sprite sprite) {
    iconWeapon->SetSprite(sprite);
}

void BtnSwitchWeapon::ShowTextNoti(const std::string& content) {
    // The note's own active state serves as the flag: a second request within the 2 s neither
    // changes the text nor extends the time.
    if (NoteView().IsActiveSelf()) return;
    txtNoti->SetText(content);
    NoteView().SetActive(true);
    CallLater("DisableTxtNoti", NOTE_SECONDS, [this] { DisableTxtNoti(); });
}

void BtnSwitchWeapon::DisableTxtNoti() {
    NoteView().SetActive(false);
}

Engine::SceneObject& BtnSwitchWeapon::NoteView() const {
    // With a separate note object set, that one is switched and the text's own object is left
    // alone.
    return note ? *note : txtNoti->Owner();
}

void BtnSwitchWeapon::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

bool BtnSwitchWeapon::IsShown() const {
    return Owner().IsActiveSelf();
}

}  // namespace XLQ::Gameplay
