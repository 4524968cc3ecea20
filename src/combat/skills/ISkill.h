#pragma once

#include "combat/states/IState.h"

namespace XLQ::Combat {

class IImpactableObject;

/// An attack or skill. It is also a state of its unit's machine, entered by its name: triggering it changes to it.
class ISkill : public IState {
public:
    /// Right after the skill manager has defined the skill as a state.
    virtual void OnAwake() = 0;
    /// Before the unit's first frame: the skill binds its timeline and its hit objects.
    virtual void OnStart() = 0;
    virtual void InitSkill() = 0;
    /// Off cooldown.
    virtual bool IsAvailable() = 0;
    /// The cooldown has ended.
    virtual void OnRefreshed() = 0;
    /// Changes to the skill's state when it is available; otherwise nothing.
    virtual void BeTriggered() = 0;
    /// A hit object of the skill touched something that takes damage.
    virtual void ImpactOnTarget(IImpactableObject& target) = 0;
    /// A hit box of the skill has closed.
    virtual void OnFinishCausingDamage() = 0;
    /// Units of reach.
    virtual float HorizontalRange() = 0;
    virtual float VerticleRange() = 0;
    /// A hit of this skill took that many hit points.
    virtual void ReportTargetTakeDamage(float damage) = 0;
};

}  // namespace XLQ::Combat
