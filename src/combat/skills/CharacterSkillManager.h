#pragma once

#include <vector>

#include "combat/skills/ISkillManager.h"
#include "combat/unit/IComponent.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"

namespace XLQ::Combat {

class IMovement;

/// A unit's attacks, darts skill and skills, which it defines as states of the unit's machine while the unit wakes.
/// It keeps the current target: each tick the unit in front of it within sight, and every 3 s the nearest
/// opponent. It tests whether that target is in reach of the selected skill, and chooses what to cast next: the
/// first ready skill, else the first attack. Every unit needs at least one attack.
class CharacterSkillManager : public Engine::Component, public ISkillManager, public IComponent {
public:
    /// Seconds between two searches for the nearest opponent.
    static constexpr float DELAY_REFIND_TARGET = 3.0f;

    void Describe(Engine::Fields& fields) override;

    // IComponent
    /// Defines the attacks, the darts skill and the skills as states, each woken right after.
    void OnAwake(CharacterComponenManager& hub) override;
    /// Starts every attack, the darts skill and every skill, then makes the first choice.
    void OnStart() override;
    /// The sight test and the reach test, or on every 3 s the search for the nearest opponent instead.
    void UpdateComponent(float dt) override;
    void OnWakeUp() override {}
    void OnGoSleep() override {}
    /// The attacks and skills take their damage anew; the darts skill does not.
    void OnReady() override;

    // ISkillManager
    Engine::Ref<IComponentManager> CurrentTarget() override { return currentTarget; }
    void SetCurrentTarget(Engine::Ref<IComponentManager> value) override;
    float HorizontalRange() override { return horizontalRange; }
    float VerticleRange() override { return verticleRange; }
    void OnSkillRefreshed() override { SelectSkillToCast(); }
    bool IsOpponentInTheSight() override { return isOpponentInTheSight; }
    bool IsTargetInAttackRange() override;
    bool IsAvailableToCast() override;
    void CastSelectedSkill() override;
    void SelectSkillToCast() override;
    void OnExitSkillState() override { elapsed = delaySelectSkill; }
    bool IsTargetInHorizontalAttackRange() override { return isTargetInHorizontalAttackRange; }
    bool IsTargetInVerticleAttackRange() override { return isTargetInVerticleAttackRange; }
    void SelectTheNextAttackInCombo(Engine::Ref<CharacterSkill> theNextAttackInCombo) override;
    bool IsAvailableToAutoSwitchWeapon() override { return false; }

    virtual void SetOpponentInTheSight(bool value) { isOpponentInTheSight = value; }
    /// Only stored: the read is computed from the two range flags.
    virtual void SetTargetInAttackRange(bool value) { isTargetInAttackRange = value; }
    Engine::Ref<CharacterSkill> SelectedSkill() const { return selectedSkill; }
    /// Takes the skill's reach and tests the target against it at once.
    virtual void SetSelectedSkill(Engine::Ref<CharacterSkill> value);
    /// Each attack and skill puts its hit objects on the team's attacker layer; the darts skill does not.
    virtual void OnTeamSet(bool isAlly);

    const std::vector<Engine::Ref<CharacterSkill>>& CharacterAttacks() const { return characterAttacks; }
    const std::vector<Engine::Ref<CharacterSkill>>& CharacterSkills() const { return characterSkills; }
    Engine::Ref<CharacterSkill> DartsSkill() const { return dartsSkill; }

protected:
    virtual void AwakeBaseAttacks();
    virtual void AwakeSkills();
    /// A ray ahead along the facing, `sightRadius` long: the unit it meets becomes the target, or none.
    virtual void CheckOpponentInTheSight();
    /// Reach across and up or down from the unit's position to the target's, both inclusive.
    virtual void CheckForOpponentInAttackRange();
    /// The nearest opponent becomes the target, without restarting the search clock.
    virtual void UpdateNewTarget();

    Engine::Ref<CharacterComponenManager> componentManager;
    Engine::Ref<IMovement> movement;
    bool isOpponentInTheSight = false;
    bool isTargetInAttackRange = false;
    bool isTargetInHorizontalAttackRange = false;
    bool isTargetInVerticleAttackRange = false;
    Engine::Ref<Engine::Transform> rayPointOpponentCheck;  ///< Where the sight ray starts.
    float sightRadius = 15;
    Engine::LayerMask whatIsOpponent;  ///< The soft bodies of the other side.
    Engine::Ref<IComponentManager> currentTarget;
    Engine::Ref<CharacterSkill> dartsSkill;
    std::vector<Engine::Ref<CharacterSkill>> characterAttacks;
    std::vector<Engine::Ref<CharacterSkill>> characterSkills;
    float delaySelectSkill = 1;  ///< Seconds an enemy waits before choosing its next skill.
    float elapsed = 0;
    Engine::Ref<CharacterSkill> selectedSkill;
    float horizontalRange = 0;
    float verticleRange = 0;
    float elapseFindTarget = 0;  ///< Seconds since the last search for the nearest opponent.
};

}  // namespace XLQ::Combat
