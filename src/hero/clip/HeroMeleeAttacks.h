#pragma once

#include <string_view>

#include "combat/skills/CharacterSkill.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {

class SkillImpacter;

/// The clip-driven hero's sword combo, four hits named as their clips: "SwordAttack1", "SwordAttack2", "Attack3" and
/// "Attack4". A press during a hit chains into the next at its combo check (its timeline's second slot), turning
/// first to a held direction against the facing; without one the hit plays out and the hero stands.
class HeroMeleeAttack : public CharacterSkill {
public:
    /// The skill's fields, and `skillImpacter`, `fxSlash`.
    void Describe(Engine::Fields& fields) override;
    std::string Name() override { return std::string(registered); }
    void OnStart() override;
    void BeTriggered() override;
    void EnterState() override;
    void OnInputAttack() override;
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void ImpactOnTarget(IImpactableObject& target) override;
    void CheckForBlendCombo();

protected:
    /// `next` is empty on the last hit; `replays` plays the clip once more when it is triggered.
    HeroMeleeAttack(std::string_view registered, std::string_view next, bool replays, bool takesFirstHitsSkill)
        : registered(registered), next(next), replays(replays), takesFirstHitsSkill(takesFirstHitsSkill) {}

    void SetUpSkillActions() override;
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;

private:
    std::string_view registered, next;
    bool replays, takesFirstHitsSkill;
    bool isKeepAttack = false;
    Engine::Ref<SkillImpacter> skillImpacter;
    Engine::Ref<Engine::ParticleEmitter> fxSlash;
};

class HeroMeleeAttack1 final : public HeroMeleeAttack {
public:
    HeroMeleeAttack1() : HeroMeleeAttack("SwordAttack1", "SwordAttack2", false, true) {}
};
class HeroMeleeAttack2 final : public HeroMeleeAttack {
public:
    HeroMeleeAttack2() : HeroMeleeAttack("SwordAttack2", "Attack3", true, true) {}
};
class HeroMeleeAttack3 final : public HeroMeleeAttack {
public:
    HeroMeleeAttack3() : HeroMeleeAttack("Attack3", "Attack4", true, false) {}
};
class HeroMeleeAttack4 final : public HeroMeleeAttack {
public:
    HeroMeleeAttack4() : HeroMeleeAttack("Attack4", "", true, false) {}
};

/// A single plain blow of the clip-driven hero.
class HeroDefaultMeleeAttack final : public CharacterSkill {
public:
    std::string Name() override { return "DefaultMeleeAttack"; }
    void BeTriggered() override;
};

}  // namespace XLQ::Combat
