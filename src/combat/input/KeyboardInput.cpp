#include "combat/input/KeyboardInput.h"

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

    // The game is paused: no key acts. Releases still get through, so the hero is not left walking or holding
    // its attack when play resumes.
    if (Engine::Time::Scale() == 0) {
        if (keys.WentUp(Key::A)) onInputLeftUp.Raise();
        if (keys.WentUp(Key::D)) onInputRightUp.Raise();
        if (keys.WentUp(Key::K)) onInputAttackUp.Raise();
        return;
    }

    if (keys.WentDown(Key::A))
        onInputLeftDown.Raise();
    else if (keys.WentUp(Key::A))
        onInputLeftUp.Raise();
    if (keys.WentDown(Key::D))
        onInputRightDown.Raise();
    else if (keys.WentUp(Key::D))
        onInputRightUp.Raise();

    if (keys.WentDown(Key::J))
        onInputJump.Raise();
    else if (keys.WentDown(Key::K))
        onInputAttackDown.Raise();
    else if (keys.WentUp(Key::K))
        onInputAttackUp.Raise();
    else if (keys.WentDown(Key::L))
        onInputDarts.Raise();
    else if (keys.WentDown(Key::U))
        onInputDash.Raise();
    else if (keys.WentDown(Key::I))
        onInputSkill.Raise(skill0);
}

}  // namespace XLQ::Combat
