/*
 * Tracks a unit's target and chooses its next skill. Waking registers the attacks, darts skill and
 * skills with the state machine, starting prepares them and makes the first selection, and ticks
 * then refresh the target and the sight and reach flags. Selecting a skill copies its reach into
 * the two ranges the reach test compares against, so target and selection together decide those
 * flags. Casting uses up the selection, so another must be made before the next cast.
 */
#include "combat/skills/CharacterSkillManager.h"

#include "combat/IImpactableObject.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkill.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"
#include "engine/content/Fields.h"
#include "engine/physics/Physics.h"
#include "stage/DefinedImpactableObject.h"

namespace XLQ::Combat {

void CharacterSkillManager::Describe(Engine::Fields& fields) {
    fields("rayPointOpponentCheck", rayPointOpponentCheck)("sightRadius", sightRadius)(
        "whatIsOpponent", whatIsOpponent)("dartsSkill", dartsSkill)("characterAttacks", characterAttacks)(
        "characterSkills", characterSkills)("delaySelectSkill", delaySelectSkill);
}

void CharacterSkillManager::OnAwake(CharacterComponenManager& hub) {
    componentManager = hub;
    movement = Engine::Ref<IMovement>(hub.CharacterMovement());
    AwakeBaseAttacks();
    if (dartsSkill) {
        hub.CharacterStateMachine().DefineDartAttack(dartsSkill->Name(), dartsSkill);
        dartsSkill->OnAwake();
    }
    AwakeSkills();
}

void CharacterSkillManager::AwakeBaseAttacks() {
    auto& machine = componentManager->CharacterStateMachine();
    for (const auto& attack : characterAttacks) {
        machine.DefineAttacks(attack->Name(), attack);
        attack->OnAwake();
    }
}

void CharacterSkillManager::AwakeSkills() {
    auto& machine = componentManager->CharacterStateMachine();
    for (const auto& skill : characterSkills) {
        machine.DefineSkills(skill->Name(), skill, -1);
        skill->OnAwake();
    }
}

void CharacterSkillManager::OnStart() {
    for (const auto& attack : characterAttacks) attack->OnStart();
    if (dartsSkill) dartsSkill->OnStart();
    for (const auto& skill : characterSkills) skill->OnStart();
    elapsed = delaySelectSkill;
    // Comes last because the choice asks skills whether they are available and reads the chosen
    // one's reach, which should happen only once all have started.
    SelectSkillToCast();
}

void CharacterSkillManager::OnReady() {
    for (const auto& attack : characterAttacks) attack->OnReady();
    for (const auto& skill : characterSkills) skill->OnReady();
}

void CharacterSkillManager::OnTeamSet(bool isAlly) {
    for (const auto& attack : characterAttacks) attack->OnTeamSet(isAlly);
    for (const auto& skill : characterSkills) skill->OnTeamSet(isAlly);
}

void CharacterSkillManager::UpdateComponent(float dt) {
    elapseFindTarget += dt;
    // The comparison is strict: after SetCurrentTarget sets the clock to exactly 3, a tick of 0.02
    // s gives 3.02 and searches. A search tick returns early, so the sight and reach flags keep
    // their earlier values.
    if (elapseFindTarget > DELAY_REFIND_TARGET) {
        elapseFindTarget = 0;
        UpdateNewTarget();
        return;
    }
    CheckOpponentInTheSight();
    CheckForOpponentInAttackRange();
}

void CharacterSkillManager::SetCurrentTarget(Engine::Ref<IComponentManager> value) {
    // The next tick searches for the nearest opponent, which may replace what was written.
    elapseFindTarget = DELAY_REFIND_TARGET;
    currentTarget = value;
}

void CharacterSkillManager::UpdateNewTarget() {
    currentTarget = componentManager->FindTarget(true);
}

void CharacterSkillManager::CheckOpponentInTheSight() {
    // Cleared first, so a ray that meets nothing, or something with no unit behind it, leaves no
    // target. This also drops a target found by the last search.
    currentTarget = nullptr;
    const Engine::Vec2 ahead{float(movement->Direction()), 0};
    if (const auto hit =
            Engine::Physics::Raycast(rayPointOpponentCheck->Position(), ahead, sightRadius, whatIsOpponent)) {
        if (const auto struck = Gameplay::DefinedImpactableObject::GetImpactableObject(*hit->collider))
            if (IComponentManager* unit = struck->Components()) currentTarget = unit;
    }
    isOpponentInTheSight = bool(currentTarget);
}

void CharacterSkillManager::CheckForOpponentInAttackRange() {
    if (!currentTarget) {
        // Both flags fall with the target, or a lost opponent would still count as in reach.
        isTargetInHorizontalAttackRange = isTargetInVerticleAttackRange = false;
        return;
    }
    const Engine::Vec2 at = currentTarget->Transform().Position();
    isTargetInHorizontalAttackRange = movement->DistanceXFromTarget(at) <= horizontalRange;
    isTargetInVerticleAttackRange = movement->DistanceYFromTarget(at) <= verticleRange;
}

bool CharacterSkillManager::IsTargetInAttackRange() {
    return isTargetInHorizontalAttackRange && isTargetInVerticleAttackRange;
}

void CharacterSkillManager::SetSelectedSkill(Engine::Ref<CharacterSkill> value) {
    selectedSkill = value;
    // Both ranges must change before the test below, which would otherwise judge the target by the
    // previous skill's reach. No skill counts as zero reach.
    horizontalRange = value ? value->HorizontalRange() : 0;
    verticleRange = value ? value->VerticleRange() : 0;
    CheckForOpponentInAttackRange();
}

void CharacterSkillManager::SelectSkillToCast() {
    // List order is priority: with the first skill cooling down and the second and third ready,
    // the second is taken.
    for (const auto& skill : characterSkills) {
        if (skill->IsAvailable()) {
            SetSelectedSkill(skill);
            return;
        }
    }
    // With no attacks, at(0) throws std::out_of_range.
    SetSelectedSkill(characterAttacks.at(0));
}

void CharacterSkillManager::SelectTheNextAttackInCombo(Engine::Ref<CharacterSkill> theNextAttackInCombo) {
    SetSelectedSkill(theNextAttackInCombo);
}

void CharacterSkillManager::CastSelectedSkill() {
    if (!selectedSkill) return;
    // The selection is spent whether or not the skill could start.
    const auto skill = std::exchange(selectedSkill, nullptr);
    // The member is already empty here, so a selection made during the trigger is kept.
    skill->BeTriggered();
}

bool CharacterSkillManager::IsAvailableToCast() {
    return selectedSkill && selectedSkill->IsAvailable();
}

}  // namespace XLQ::Combat
