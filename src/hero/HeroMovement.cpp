/*
 * Starts the dash's cooldown, whose delayed call makes the dash available again, and switches the
 * slide's dust.
 */
#include "hero/HeroMovement.h"

#include "combat/input/InputManager.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "stage/hud/ControlButton.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroMovement::Describe(Fields& fields) {
    CharacterMovement::Describe(fields);
    fields("fxSlide", fxSlide)("dashCooldown", dashCooldown);
}

void HeroMovement::Dash() {
    SetLockGravity(true);
    isDashAvailable = false;
    // Counted from the dash's start: at the default of 1 s, a dash begun at 10 s is ready at 11 s.
    CallLater(refreshDash, dashCooldown, [this] { RefreshDash(); });
    if (auto* input = componentManager->InputManager())
        if (auto* button = input->DashControlBtn()) button->DoCooldown(dashCooldown);
}

void HeroMovement::EnableSlideFx(bool isEnable) {
    if (fxSlide) fxSlide->SetActive(isEnable);
}

}  // namespace XLQ::Combat
