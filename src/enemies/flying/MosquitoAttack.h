#pragma once

#include "combat/skills/CharacterSkill.h"

namespace XLQ::Combat {
class SkillImpacter;
}

namespace XLQ::Enemies {

/// The marsh stinger's sting: it rears back with its beak levelled, then at timeline slot 0 stops dead in the air
/// and stabs, opening the beak's box. Afterwards it hovers.
class MosquitoAttack final : public Combat::CharacterSkill {
public:
    void Describe(Engine::Fields& fields) override;

    void OnStart() override;
    void ImpactOnTarget(Combat::IImpactableObject& target) override;

protected:
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;

private:
    Engine::Ref<Combat::SkillImpacter> skillImpacter;
};

}  // namespace XLQ::Enemies
