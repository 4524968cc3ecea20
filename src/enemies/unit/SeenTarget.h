#pragma once

#include "combat/IComponentManager.h"
#include "combat/skills/ISkillManager.h"
#include "combat/stats/CharacterStatManager.h"

namespace XLQ::Enemies {

/// The target that the enemy's skills see now, or none. The sight flag alone is not enough: on the tick that looks
/// for the nearest opponent the flag stays as the last sight test left it while the target is replaced, and a target
/// may have died or been removed since it was seen. An enemy only faces, chases or strikes a living target in sight.
inline Engine::Ref<Combat::IComponentManager> SeenTarget(Combat::ISkillManager& skills) {
    if (!skills.IsOpponentInTheSight()) return nullptr;
    auto target = skills.CurrentTarget();
    if (!target || target->StatManager().CurrentStats().hp <= 0) return nullptr;
    return target;
}

}  // namespace XLQ::Enemies
