#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Toggle;
}

namespace XLQ::Gameplay {

/// The panel over a paused stage: play on, try again, leave for the menu, and the music and sound switches. While it
/// shows, the back key plays on.
class PauseView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void EnableView(bool isEnable);

    void OnPlayClicked();
    void OnMenuClicked();
    void OnRetryClicked();
    void SwitchToggleMusic(bool);
    void SwitchToggleSound(bool);

private:
    void OnCreated() override;

    Engine::Ref<Engine::Toggle> toggleMusic, toggleSound;
};

}  // namespace XLQ::Gameplay
