#pragma once

#include <string_view>

#include "combat/movement/CharacterMovement.h"

namespace XLQ::Combat {

/// A hero's movement: the unit's, with a dash that is ready again `dashCooldown` seconds after it began and shows
/// that countdown on the dash button, and the dust of a wall slide. The "Dash" state moves the hero itself.
class HeroMovement final : public CharacterMovement {
public:
    static constexpr std::string_view refreshDash = "RefreshDash";

    /// The unit's fields, and `fxSlide`, `dashCooldown`.
    void Describe(Engine::Fields& fields) override;

    float DashCooldown() override { return dashCooldown; }
    bool IsDashAvailable() override { return isDashAvailable; }
    /// Holds gravity off until the dash state's exit, and starts the cooldown.
    void Dash() override;
    void EnableSlideFx(bool isEnable) override;
    void RefreshDash() { isDashAvailable = true; }

private:
    Engine::Ref<Engine::SceneObject> fxSlide;
    float dashCooldown = 1;  ///< Seconds.
    bool isDashAvailable = true;
};

}  // namespace XLQ::Combat
