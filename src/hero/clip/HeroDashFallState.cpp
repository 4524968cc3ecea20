/*
 * Keeps the dash's ghost showing through the fall that follows, while the shared `FallTick`
 * decides how that fall ends.
 */
#include "hero/clip/HeroDashFallState.h"

#include "combat/movement/IMovement.h"
#include "combat/unit/CharacterComponenManager.h"
#include "combat/unit/CharacterEffectController.h"
#include "hero/clip/HeroClipActions.h"

namespace XLQ::Combat {

void HeroDashFallState::EnterState() {
    componentManager->EffectController().EnableGhostShadow(true);
}

void HeroDashFallState::ExitState() {
    // Hidden on exit, so the trail ends with the fall whether the hero meets a wall or the ground.
    componentManager->EffectController().EnableGhostShadow(false);
}

void HeroDashFallState::UpdateState(float /*dt*/) {
    HeroClipActions::FallTick(*anim, *movement, *stateMachine, inputManager.Get(), true);
}

void HeroDashFallState::OnInputMoveLeft() {
    movement->SetDirection(-1, true);
}

void HeroDashFallState::OnInputMoveRight() {
    movement->SetDirection(1, true);
}

}  // namespace XLQ::Combat
