#pragma once

#include "engine/scene/Ref.h"

namespace XLQ::Combat {

class IImpactableObject;
class ISkill;

/// A hit object that hands what it touches to the skill that owns it: a hit box, a trap, a thrown spear.
class ISkillImpactor {
public:
    virtual ~ISkillImpactor() = default;

    virtual void Init(Engine::Ref<ISkill> castBySkill) = 0;
    virtual void ImpactOnTarget(IImpactableObject& target) = 0;
};

}  // namespace XLQ::Combat
