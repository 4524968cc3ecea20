#pragma once

#include "engine/scene/Ref.h"

namespace XLQ::Combat {

class CharacterSkill;
class IComponentManager;

/// A unit's attacks and skills as its states see them: the current target, whether it is in sight and in reach of
/// the selected skill, and the choice of what to cast next.
class ISkillManager {
public:
    virtual ~ISkillManager() = default;

    virtual Engine::Ref<IComponentManager> CurrentTarget() = 0;
    /// The next tick searches for the nearest opponent again, which may replace this target.
    virtual void SetCurrentTarget(Engine::Ref<IComponentManager> value) = 0;
    /// The reach of the selected skill, in units.
    virtual float HorizontalRange() = 0;
    virtual float VerticleRange() = 0;
    virtual void OnSkillRefreshed() = 0;
    virtual bool IsOpponentInTheSight() = 0;
    /// In reach both across and up or down.
    virtual bool IsTargetInAttackRange() = 0;
    /// A skill is selected and ready.
    virtual bool IsAvailableToCast() = 0;
    /// Triggers the selected skill and clears the selection, whether or not it started.
    virtual void CastSelectedSkill() = 0;
    /// The first ready skill, else the first attack, ready or not.
    virtual void SelectSkillToCast() = 0;
    /// Every skill state calls it on leaving.
    virtual void OnExitSkillState() = 0;
    virtual bool IsTargetInHorizontalAttackRange() = 0;
    virtual bool IsTargetInVerticleAttackRange() = 0;
    virtual void SelectTheNextAttackInCombo(Engine::Ref<CharacterSkill> theNextAttackInCombo) = 0;
    virtual bool IsAvailableToAutoSwitchWeapon() = 0;
};

}  // namespace XLQ::Combat
