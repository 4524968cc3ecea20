#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Gameplay {

/// The HUD button that switches to the hero's next weapon, showing that weapon's kind. While the hero carries only
/// one weapon it looks faded, and a press shows a short note for 2 s instead. Needs a `UiGroup` and a `Button` on
/// its object.
class BtnSwitchWeapon final : public Engine::Component {
public:
    static constexpr float NOTE_SECONDS = 2;

    void Describe(Engine::Fields& fields) override;

    void ListenToOnClickEvent(Engine::Handler<> listener);
    /// A faded button still takes presses.
    void SetInteractableState(bool isInteractable);
    void ShowWeaponIcon(Engine::Sprite sprite);
    /// Does nothing while a note is showing.
    void ShowTextNoti(const std::string& content);
    void SetActive(bool isActive);
    bool IsShown() const;

private:
    void DisableTxtNoti();

    Engine::SceneObject& NoteView() const;

    Engine::Ref<Engine::UiImage> iconWeapon;
    Engine::Ref<Engine::UiText> txtNoti;
    Engine::Ref<Engine::SceneObject> note;  ///< Shown with the note, such as its backing; the text's object if unset.
};

}  // namespace XLQ::Gameplay
