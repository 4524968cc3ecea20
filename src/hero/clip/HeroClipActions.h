#pragma once

namespace XLQ::Combat {

class IAnimation;
class IMovement;
class InputManager;
class StateMachine;

/// What the clip-driven hero's states share. They play clips by name, and land on the first grounded update.
namespace HeroClipActions {

void PlayClip(IAnimation& anim, const char* clip);
/// A fall's update: against a hard wall it slides (with the clip "SlideWall" and the slide's speed when `slideClip`);
/// on the ground it walks on in the held direction or stands.
void FallTick(IAnimation& anim, IMovement& movement, StateMachine& machine, const InputManager* input, bool slideClip);

}  // namespace HeroClipActions
}  // namespace XLQ::Combat
