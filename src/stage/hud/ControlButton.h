#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Gameplay {

/// The face of an on-screen skill or dash button: its icon, and while the move cools down a shade that empties
/// clockwise and the seconds left. Passive: the skills and the dash push their state into it. Seconds are game time.
class ControlButton final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Throws `std::invalid_argument` when the button has no icon image.
    void SetIcon(Engine::Sprite icon);
    /// Runs the whole cooldown here: the shade empties over `time` and the seconds count down by tenths.
    void DoCooldown(float time);
    /// For a cooldown that its skill runs: the shade's share and the seconds left.
    void ShowCooldownProgress(float fillAmount, float time);
    void EnableCooldownVisualComponent(bool isEnable);

private:
    Engine::Routine CountDown(float time);

    Engine::Ref<Engine::UiImage> imgCooldown;
    Engine::Ref<Engine::UiText> txtCooldown;
    Engine::Ref<Engine::UiImage> skillIcon;
    Engine::Tween cooldownTweener;
    Engine::RoutineHandle countDown;
};

}  // namespace XLQ::Gameplay
