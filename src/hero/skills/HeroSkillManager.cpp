/*
 * Holds two weapon groups of attacks and skills and puts the selected one on the state machine.
 * Waking, starting and team setting go through both groups, so that a switch in
 * UpdateGroupWeaponSkills has only to hide the old skills, swap the active lists and redefine the
 * machine's entries. With the AI on, UpdateComponent keeps the target fresh, and
 * IsAvailableToAutoSwitchWeapon weighs the active skills against those of the partner weapon.
 */
#include "hero/skills/HeroSkillManager.h"

#include <stdexcept>

#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkill.h"
#include "combat/states/StateMachine.h"
#include "combat/unit/CharacterComponenManager.h"
#include "core/config/GameMode.h"
#include "engine/content/Fields.h"
#include "stage/GameplayManager.h"

using namespace Engine;

namespace XLQ::Combat {

void HeroSkillManager::Describe(Fields& fields) {
    CharacterSkillManager::Describe(fields);
    fields("comboAttacks1", comboAttacks1)("listSkill1", listSkill1);
    fields("comboAttacks2", comboAttacks2)("listSkill2", listSkill2);
}

void HeroSkillManager::OnAwake(CharacterComponenManager& hub) {
    componentManager = hub;
    movement = Ref<IMovement>(&hub.CharacterMovement());
    // The carried types are read once, here. Without an attribute set the list stays empty, and
    // Carries then refuses every automatic switch.
    if (const auto& set = hub.AttributeSet())
        for (const auto& weapon : set->listEquipedWeapon) equipedWeapons.push_back(weapon.weaponType);
    AwakeBaseAttacks();
    StateMachine& machine = hub.CharacterStateMachine();
    if (dartsSkill) {
        // The darts are defined on the machine once, here; UpdateGroupWeaponSkills redefines only
        // the group's attacks and skills.
        machine.DefineDartAttack(dartsSkill->Name(), dartsSkill);
        dartsSkill->OnAwake();
    }
    AwakeSkills();
}

void HeroSkillManager::AwakeBaseAttacks() {
    // Both groups are woken now; only the weapon's group goes on the machine's lists, at the first selection.
    for (const auto* group : {&comboAttacks1, &comboAttacks2})
        for (const auto& attack : *group) {
            // The hub is handed over first, so that it is there by the time OnAwake runs.
            attack->InitState(*componentManager);
            attack->OnAwake();
        }
}

void HeroSkillManager::AwakeSkills() {
    for (const auto* group : {&listSkill1, &listSkill2})
        for (const auto& skill : *group) {
            skill->InitState(*componentManager);
            skill->OnAwake();
        }
}

void HeroSkillManager::OnStart() {
    for (const auto* group : {&comboAttacks1, &comboAttacks2})
        for (const auto& attack : *group) attack->OnStart();
    if (dartsSkill) dartsSkill->OnStart();
    for (const auto* group : {&listSkill1, &listSkill2})
        for (const auto& skill : *group) skill->OnStart();
    elapsed = delaySelectSkill;
    SelectSkillToCast();
    // Both groups get the starting cooldown, not just the one in hand; otherwise a weapon switch
    // would bring in a skill that is ready at once.
    if (Gameplay::GameplayManager::GameMode() == GameMode::PVP)
        for (const auto* group : {&listSkill1, &listSkill2})
            for (const auto& skill : *group) skill->DoCooldownOnStart();
}

void HeroSkillManager::UpdateGroupWeaponSkills(const EquipedWeaponStruct& selected) {
    // Must run before the lists below are overwritten, or the new group's skills would be told to
    // hide in place of the old ones. On the first selection no group is in hand yet, so there is
    // nothing to hide.
    if (hasGroup)
        for (const auto& skill : characterSkills) skill->OnHideWeapon();
    currentWeaponParams = selected;
    const int type = static_cast<int>(selected.weaponType);
    if (type < 0 || type > 3) throw std::out_of_range("Not a weapon type: " + std::to_string(type));
    const bool secondGroup = selected.weaponType == WeaponType::Spear || selected.weaponType == WeaponType::TSwords;
    characterAttacks = secondGroup ? comboAttacks2 : comboAttacks1;
    characterSkills = secondGroup ? listSkill2 : listSkill1;
    hasGroup = true;

    StateMachine& machine = componentManager->CharacterStateMachine();
    // Cleared before the new group is entered, since the entries go in by name and an old one
    // could otherwise outlive the switch.
    machine.ResetDefinedAttackAndSkills();
    for (const auto& attack : characterAttacks) machine.RedefineAttacks(attack->Name(), attack);
    for (const auto& skill : characterSkills) machine.RedefineSkills(skill->Name(), skill);
    // Calls the base version and not this class's override, so a weapon switch does not run
    // OnReady on the darts again.
    CharacterSkillManager::OnReady();
    SelectSkillToCast();
}

void HeroSkillManager::OnReady() {
    CharacterSkillManager::OnReady();
    if (dartsSkill) dartsSkill->OnReady();
}

void HeroSkillManager::OnTeamSet(bool isAlly) {
    if (dartsSkill) dartsSkill->OnTeamSet(isAlly);
    // Goes through all four lists, so the group not in hand already has its team when it is
    // switched in.
    for (const auto* group : {&comboAttacks1, &listSkill1, &comboAttacks2, &listSkill2})
        for (const auto& skill : *group) skill->OnTeamSet(isAlly);
}

void HeroSkillManager::UpdateComponent(float dt) {
    // With the AI off, neither the target nor the range check is refreshed from here.
    if (!componentManager->AiOn()) return;
    // The clock is never reset: after the first 3 s the nearest opponent is looked for on every tick.
    elapseFindTarget += dt;
    if (elapseFindTarget > DELAY_REFIND_TARGET) UpdateNewTarget();
    CheckForOpponentInAttackRange();
}

void HeroSkillManager::CheckOpponentInTheSight() {
    isOpponentInTheSight = currentTarget != nullptr;
}

bool HeroSkillManager::AnyReady(const std::vector<Ref<CharacterSkill>>& skills) {
    // An empty list counts as nothing ready.
    return std::ranges::any_of(skills, [](const auto& skill) { return skill->IsAvailable(); });
}

bool HeroSkillManager::Carries(WeaponType type) const {
    return std::ranges::find(equipedWeapons, type) != equipedWeapons.end();
}

bool HeroSkillManager::IsAvailableToAutoSwitchWeapon() {
    // A ready skill in hand is reason enough to stay. Otherwise the partner must be both carried
    // and ready: with the sword in hand, a carried spear and one available skill in `listSkill2`
    // give true, and the same without the spear gives false.
    if (AnyReady(characterSkills)) return false;
    switch (currentWeaponParams.weaponType) {
        case WeaponType::Sword:
            return Carries(WeaponType::Spear) && AnyReady(listSkill2);
        case WeaponType::Spear:
            return Carries(WeaponType::Sword) && AnyReady(listSkill1);
        case WeaponType::Claw:
            return Carries(WeaponType::TSwords) && AnyReady(listSkill2);
        case WeaponType::TSwords:
            return Carries(WeaponType::Claw) && AnyReady(listSkill1);
    }
    Log::Error("Missing Weapon Type {}", static_cast<int>(currentWeaponParams.weaponType));
    return false;
}

}  // namespace XLQ::Combat
