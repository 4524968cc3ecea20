#pragma once

#include "engine/scene/Math.h"

namespace XLQ::Combat {

class IAnimation;
class IComponentManager;
class IMovement;
class InputManager;
class StateMachine;

/// What the hero's animator-driven states share: the graph's triggers, air steering, landing and the trampoline.
namespace HeroStateActions {

/// Sets the graph's trigger at speed 1.
void PlayTrigger(IAnimation& anim, int hash);
bool IsLeftHeld(const InputManager* input);
bool IsRightHeld(const InputManager* input);

/// Steers `speed` toward the walk speed in the held direction at the air rate and applies it; at the limit nothing
/// is applied. With no direction held, `holdSpeed` keeps applying the speed reached; otherwise the body keeps its own.
void SteerInAir(IMovement& movement, const InputManager* input, float& speed, float moveSpeed, float dt,
                bool holdSpeed);

/// A fall lands on its second grounded update of a visit, not its first: it would otherwise stop on a corner it only
/// brushed. True when this update lands; the first grounded one only sets `seenGround`.
bool LandsOnSecondFrame(IMovement& movement, bool& seenGround);

/// Lands from a fall: with a direction held the hero walks on that way, with the trigger `moveHash` ("Move", or a
/// landing run), otherwise it stands with "FallIdle".
void Land(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input, int moveHash);
/// Touches ground while still rising (a step or a slope): at once, without the two-frame rule and without a trigger
/// when it stands.
void LandRising(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input, int moveHash);

/// The push of a trampoline: the hero turns the way it pushes (not at all when straight up), stands on it, is
/// flung, and flies in "ForceJump".
void TrampolineResponse(IComponentManager& unit, IMovement& movement, StateMachine& machine, Engine::Vec2 position,
                        Engine::Vec2 force);

}  // namespace HeroStateActions
}  // namespace XLQ::Combat
