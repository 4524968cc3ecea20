#pragma once

#include "combat/hits/ISkillImpactor.h"
#include "engine/scene/Component.h"

namespace XLQ::Combat {

/// The hit box of an attack: a trigger on an object of the attacking unit that its skill switches on at the strike.
/// Every damage-taking body that enters it while it is on, or already lies in it when it comes on, is handed to the
/// skill, which deals the damage. A collider that the stage's registry does not know is no target.
///
/// It switches itself off `timeLife` seconds after each activation and tells the skill that the strike is over.
/// Author `timeLife` to cover the drawn strike: the short default suits a jab, a sweep needs as long as the blade is
/// moving. With 0 or less it stays on until something switches it off. Its object's physics layer decides whom it can
/// touch: the attacker layer of the unit's team.
class SkillImpacter : public Engine::Component, public ISkillImpactor {
public:
    static constexpr float DEFAULT_TIME_LIFE = 0.05f;

    /// `timeLife`, in seconds.
    void Describe(Engine::Fields& fields) override;

    /// Binds the owning skill. Every skill with a hit box calls it when the skill starts.
    void Init(Engine::Ref<ISkill> castBySkill) final;
    void ImpactOnTarget(IImpactableObject& target) final;

    void SetActive(bool isActive);
    /// Tells the skill the strike is over, then switches the hit box off.
    void DisableImpacter();
    /// Switches the hit box off; subclasses schedule it by name.
    void DisableObject();

    float TimeLife() const { return timeLife; }

protected:
    /// Schedules the switch-off. A subclass that moves by itself, such as a homing bolt, may do more here.
    void OnEnabled() override;
    void OnTriggerEnter(Engine::Collider& other) override;

    Engine::Ref<ISkill> iSkill;
    float timeLife = DEFAULT_TIME_LIFE;
};

}  // namespace XLQ::Combat
