#include "combat/input/KeyboardInput.h"

#include <utility>

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Time.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"

namespace XLQ::Combat {

void KeyboardInput::AssignUpdatableObject(bool isAssign) {
    if (const auto stage = Gameplay::GameplayManager::Instance())
        stage->GameController().AssignUpdateObject(*this, isAssign);
}

void KeyboardInput::OnUpdate(float /*deltaTime*/) {
    using Engine::Key;
    const auto& keys = Engine::GetSystem<Engine::Input>();

    // The game is paused: no key acts. A key that acted before still gets its release, so the hero is not left
    // walking or holding its attack when play resumes.
    if (Engine::Time::Scale() == 0) {
        if (keys.WentUp(Key::A) && std::exchange(reportedLeft, false)) onInputLeftUp.Raise();
        if (keys.WentUp(Key::D) && std::exchange(reportedRight, false)) onInputRightUp.Raise();
        if (keys.WentUp(Key::K) && std::exchange(reportedAttack, false)) onInputAttackUp.Raise();
        return;
    }

    // A key tapped within one frame went both down and up: its release is passed on too, or the hero would walk on.
    if (keys.WentDown(Key::A)) {
        reportedLeft = true;
        onInputLeftDown.Raise();
    }
    if (keys.WentUp(Key::A) && (!keys.WentDown(Key::A) || !keys.IsHeld(Key::A))) {
        reportedLeft = false;
        onInputLeftUp.Raise();
    }
    if (keys.WentDown(Key::D)) {
        reportedRight = true;
        onInputRightDown.Raise();
    }
    if (keys.WentUp(Key::D) && (!keys.WentDown(Key::D) || !keys.IsHeld(Key::D))) {
        reportedRight = false;
        onInputRightUp.Raise();
    }

    // One action a frame, the first of these that went down.
    if (keys.WentDown(Key::J)) {
        onInputJump.Raise();
    } else if (keys.WentDown(Key::K)) {
        reportedAttack = true;
        onInputAttackDown.Raise();
    } else if (keys.WentDown(Key::L)) {
        onInputDarts.Raise();
    } else if (keys.WentDown(Key::U)) {
        onInputDash.Raise();
    } else if (keys.WentDown(Key::I)) {
        onInputSkill.Raise(skill0);
    }
    // Letting go of attack is no action of its own: it gets through beside any other, or the attack stays held.
    if (reportedAttack && keys.WentUp(Key::K) && !keys.IsHeld(Key::K)) {
        reportedAttack = false;
        onInputAttackUp.Raise();
    }
}

}  // namespace XLQ::Combat
