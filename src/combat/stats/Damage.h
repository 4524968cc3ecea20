#pragma once

#include "core/pooling/ObjectPoolItem.h"
#include "engine/content/EnumNames.h"
#include "engine/scene/Ref.h"

namespace XLQ::Combat {

class ISkill;

/// What kind of blow a hit is. Carried for the skills' own use; the damage intake ignores it.
enum class AttackType { None = 0, Basic = 1, Skill = 2 };

constexpr auto EnumNames(AttackType) {
    using enum AttackType;
    return std::to_array<Engine::Named<AttackType>>({{"None", None}, {"Basic", Basic}, {"Skill", Skill}});
}

/// The element of a hit. There is only one so far.
enum class DamageType { None = 0 };

constexpr auto EnumNames(DamageType) {
    return std::to_array<Engine::Named<DamageType>>({{"None", DamageType::None}});
}

/// The pooled effect shown at the middle of whoever a hit lands on, blocked hits included.
struct DamageEffect {
    void Describe(Engine::Fields& fields);

    Common::Pooling::ObjectPoolItem effectItem;  ///< No template shows nothing.
};

/// One hit, copied as it is dealt. Each skill owns one and refreshes its numbers from its unit's current stats before
/// every hit (`StatManager::GetDamageStat`). Authored on a skill as `{attackType, priority, damageEffect}`.
struct Damage {
    /// A `value` that kills whatever it lands on, shield or not.
    static constexpr float oneHit = -1.0f;

    void Describe(Engine::Fields& fields);

    void SetDamageSource(Engine::Ref<ISkill> skill) { source = std::move(skill); }
    /// Zeroes the numbers that come from the attacker's stats; the kind, priority and effect stay.
    void ResetStat() { value = critRateProp = critDamageProp = 0; }

    Engine::Ref<ISkill> source;  ///< Told how much damage the hit did; may be empty.
    AttackType attackType = AttackType::None;
    DamageType damageType = DamageType::None;
    float value = 0;           ///< Hit points before the target's defence, or `oneHit`.
    float critRateProp = 0;    ///< The attacker's critical-chance points.
    float critDamageProp = 0;  ///< The attacker's critical-damage points.
    int priority = 1;          ///< How hard the hit interrupts: a state of lower priority gives way.
    DamageEffect damageEffect;
};

/// A trap's bite: hit points taken as they are, with no defence, shield or critical roll.
struct TrapDamage {
    float value = 0;
};

}  // namespace XLQ::Combat
