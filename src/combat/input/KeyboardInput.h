#pragma once

#include "combat/input/UserInput.h"
#include "stage/IUpdatable.h"

namespace XLQ::Combat {

/// The keyboard: A and D move, J jumps, K attacks, L throws darts, U dashes, I fires the weapon skill. It is polled
/// once per stage tick, so it acts only inside a stage and only while enabled. Movement keys and one action key are
/// taken per tick; a second action key in the same tick is dropped.
///
/// While the game is paused (time scale 0) no key acts: only the release of an A, D or K pressed before is passed on,
/// so that the hero does not walk off or keep its attack held by itself on resuming.
class KeyboardInput final : public UserInput, public Gameplay::IUpdatable {
public:
    KeyboardInput() : UserInput(KEYBOARD) {}

    void OnUpdate(float deltaTime) override;
    void AssignUpdatableObject(bool isAssign) override;

private:
    void OnEnabled() override { AssignUpdatableObject(true); }
    void OnDisabled() override { AssignUpdatableObject(false); }

    // Presses passed on whose release is still due.
    bool reportedLeft = false, reportedRight = false, reportedAttack = false;
};

}  // namespace XLQ::Combat
