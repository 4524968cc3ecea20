#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace XLQ::Gameplay {

/// The HUD button that hands the hero to the computer and back. It shows one of its two looks; the stage decides
/// what a press does and when the button is shown.
class BtnSwitchAiMode final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ListenToOnClickEvent(Engine::Handler<> listener);
    void EnableAiModeVisual(bool isEnable);
    void SetActive(bool isActive);

private:
    Engine::Ref<Engine::SceneObject> imageOn, imageOff;
};

}  // namespace XLQ::Gameplay
