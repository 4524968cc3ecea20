/*
 * Gives the states their shared actions: playing clips, changing state, walking, starting skills
 * and testing input or clip time. These work through handles that `InitState` takes from the unit,
 * so it must run before any of them.
 */
#include "combat/states/UnitState.h"

#include "combat/IComponentManager.h"
#include "combat/NotImplemented.h"
#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/skills/ISkill.h"
#include "combat/states/StateMachine.h"

namespace XLQ::Combat {

// An override must call this first, as `ClimbState` does.
void UnitState::InitState(IComponentManager& unit) {
    componentManager = &unit;
    anim = Engine::Ref<IAnimation>(unit.CharacterAnimation());
    movement = Engine::Ref<IMovement>(unit.CharacterMovement());
    stateMachine = unit.CharacterStateMachine();
    inputManager = unit.InputManager();
    skillManager = Engine::Ref<ISkillManager>(unit.SkillManager());
}

void UnitState::Refuse(std::string_view operation) {
    // `Name` is virtual, so the message names the actual state, such as "SlideWall.OnInputJump".
    throw NotImplementedError(Name() + "." + std::string(operation));
}

void UnitState::PlayOnce(std::string_view clip) {
    anim->PlayAnimation(clip, false, 1);
}

void UnitState::PlayLooping(std::string_view clip) {
    anim->PlayAnimation(clip, true, 1);
}

void UnitState::ChangeTo(std::string_view state) {
    stateMachine->ChangeState(state);
}

void UnitState::FaceAndWalk(int direction) {
    movement->SetDirection(direction, true);
}

void UnitState::WalkOn(int direction) {
    PlayOnce("Move");
    ChangeTo(StateMachine::move);
    // Walking starts after the change, so the exit and entry code cannot cancel it. This object is
    // no longer current by now, but the machine still owns it, so its handles stay usable.
    FaceAndWalk(direction);
}

void UnitState::HandOver() {
    if (HeldRight()) {
        WalkOn(1);
    } else if (HeldLeft()) {
        WalkOn(-1);
    } else {
        ChangeTo(StateMachine::idle);
        // Requested after the change, so it follows any clip that entering "Idle" plays.
        PlayOnce("Idle");
    }
}

void UnitState::LetSkillStart(const Engine::Ref<ISkill>& skill) {
    if (skill) skill->BeTriggered();
}

bool UnitState::HeldLeft() const {
    // Without an input hub nothing counts as held, so `HandOver` ends in "Idle".
    return inputManager && inputManager->IsInputLeft();
}

bool UnitState::HeldRight() const {
    return inputManager && inputManager->IsInputRight();
}

bool UnitState::ClipNearEnd(std::string_view clip, bool inclusive, float margin) const {
    // A clip shorter than the margin counts as ended at once: 0.05 s less 0.1 s is -0.05, which
    // time 0 already exceeds.
    const float time = anim->AnimTime(clip), end = anim->AnimTimeLength(clip) - margin;
    return inclusive ? time >= end : time > end;
}

}  // namespace XLQ::Combat
