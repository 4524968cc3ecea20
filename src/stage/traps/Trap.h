#pragma once

#include "combat/hits/ISkillImpactor.h"
#include "combat/stats/Damage.h"
#include "engine/scene/Component.h"
#include "stage/pieces/ISegmentObject.h"

namespace XLQ::Gameplay {

/// Hurts `target`, if any, by a trap's rule: `own` when it is above 0, else the stage's general trap damage, which
/// `own` then keeps for the rest of the stage. Every hazard of a level hurts through this.
void HurtByTrap(Combat::TrapDamage& own, Combat::IImpactableObject* target);

/// A hazard that is always armed: every hit target that touches it takes its bite, once per contact. Heroes and
/// enemies are hurt alike; the object's physics layer (`Trap`) decides which bodies can reach it at all. Spikes,
/// stakes and the tower's stones are built on it.
///
/// `trapDamage` is in hit points; 0 takes the stage's general trap damage, a third of the hero's health. A trap is
/// never bound to a skill: `Init` throws.
class Trap : public Engine::Component, public Combat::ISkillImpactor, public Segment::ISegmentObject {
public:
    void Describe(Engine::Fields& fields) override;

    void Init(Engine::Ref<Combat::ISkill> castBySkill) override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

    Segment::SegmentObjectType Type() const override { return Segment::SegmentObjectType::Trap; }
    void OnActive() override {}
    void OnImpact() override {}
    void Spawn() override {}

    float TrapDamageValue() const { return trapDamage.value; }

protected:
    void OnTriggerEnter(Engine::Collider& other) override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    /// The contact step: the touched collider's hit target, if it has one, is hurt.
    virtual void OnContact(Engine::Collider& other);

    Combat::TrapDamage trapDamage;
};

}  // namespace XLQ::Gameplay
