#pragma once

#include "combat/stats/Damage.h"
#include "hero/skills/HeroBasicAttack.h"

namespace XLQ::Combat {

class SkeletalEffectAnimationEventTrigger;

/// The hits of the four weapons' combos: the sword and spear chain four, the claw and twin swords five. A hit's
/// timeline is its main event, then (but on the last hit) its combo window, then its allow-move point; the opening
/// hits lunge, and each hit plays its slash. The names of the hits in content are their graph triggers.
class HeroComboHit : public HeroBasicAttack {
public:
    /// How a hit's slash shows.
    enum class Slash {
        GroundOrAir,  ///< `fxAirSlash` in the air, else `fxSlash`.
        Ground,       ///< `fxSlash` wherever.
        AirOnly,      ///< `fxAirSlash`, only in the air.
    };

    struct Shape {
        bool opening = false;  ///< Lunges at an enemy ahead.
        bool last = false;     ///< No combo window: the combo starts over from here.
        Slash slash = Slash::GroundOrAir;
    };

    explicit HeroComboHit(Shape shape) : shape(shape) {}

    /// The hit's fields, and `fxSlash`, `fxAirSlash`.
    void Describe(Engine::Fields& fields) override;
    void EnterState() override;

protected:
    void SetUpSkillActions() override;
    void PlaySlashEffect() override;

    Shape shape;
    Engine::Ref<Engine::ParticleEmitter> fxSlash, fxAirSlash;
};

class HeroSwordAttack1 final : public HeroComboHit {
public:
    HeroSwordAttack1() : HeroComboHit({.opening = true}) {}
};
class HeroSwordAttack2 final : public HeroComboHit {
public:
    HeroSwordAttack2() : HeroComboHit({}) {}
};
class HeroSwordAttack3 final : public HeroComboHit {
public:
    HeroSwordAttack3() : HeroComboHit({}) {}
};
class HeroSwordAttack4 final : public HeroComboHit {
public:
    HeroSwordAttack4() : HeroComboHit({.last = true}) {}
};

/// The spear's opening thrust shows a skeletal effect along the shaft, placed for the ground or the air.
class HeroSpearAttack1 final : public HeroComboHit {
public:
    HeroSpearAttack1() : HeroComboHit({.opening = true}) {}
    /// Also `fxSpear1`, `groundFxSpearPos`, `airFxSpearPos`.
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

protected:
    void PlaySlashEffect() override;

private:
    Engine::Ref<SkeletalEffectAnimationEventTrigger> fxSpear1;
    Engine::Vec2 groundFxSpearPos{1, 1}, airFxSpearPos{1, 1};
};
class HeroSpearAttack2 final : public HeroComboHit {
public:
    HeroSpearAttack2() : HeroComboHit({}) {}
};
class HeroSpearAttack3 final : public HeroComboHit {
public:
    HeroSpearAttack3() : HeroComboHit({}) {}
};
/// The spear's last hit. `damageOnGround` names this hit as its source; no hit applies it.
class HeroSpearAttack4 final : public HeroComboHit {
public:
    HeroSpearAttack4() : HeroComboHit({.last = true, .slash = Slash::Ground}) {}
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;

private:
    Damage damageOnGround;
};

class HeroClawAttack1 final : public HeroComboHit {
public:
    HeroClawAttack1() : HeroComboHit({.opening = true, .slash = Slash::Ground}) {}
};
class HeroClawAttack2 final : public HeroComboHit {
public:
    HeroClawAttack2() : HeroComboHit({.slash = Slash::Ground}) {}
};
class HeroClawAttack3 final : public HeroComboHit {
public:
    HeroClawAttack3() : HeroComboHit({.slash = Slash::Ground}) {}
};
class HeroClawAttack4 final : public HeroComboHit {
public:
    HeroClawAttack4() : HeroComboHit({.slash = Slash::Ground}) {}
};

/// A last hit that dashes through: its main event only shows and sounds, and it cuts at its second slot, stepping
/// forward on the ground.
class HeroDashingLastHit : public HeroComboHit {
public:
    using HeroComboHit::HeroComboHit;
    void DashOnAttack();

protected:
    void SetUpSkillActions() override;
    void OnTriggerMainEvent() override;
    void MoveOnAttack() override {}
};

/// The claw's last hit, with a ground slash of its own while it lasts.
class HeroClawAttack5 final : public HeroDashingLastHit {
public:
    HeroClawAttack5() : HeroDashingLastHit({.last = true, .slash = Slash::AirOnly}) {}
    void EnterState() override;
    void ExitState() override;
    void PlayGroundSlashFx();
};

class HeroTSwordsAttack1 final : public HeroComboHit {
public:
    HeroTSwordsAttack1() : HeroComboHit({.opening = true, .slash = Slash::Ground}) {}
};
class HeroTSwordsAttack2 final : public HeroComboHit {
public:
    HeroTSwordsAttack2() : HeroComboHit({.slash = Slash::Ground}) {}
};
class HeroTSwordsAttack3 final : public HeroComboHit {
public:
    HeroTSwordsAttack3() : HeroComboHit({.slash = Slash::Ground}) {}
};

/// Ice, then fire: two hit boxes, two slashes, one damage. It can strike a target twice.
class HeroTSwordsAttack4 final : public HeroComboHit {
public:
    HeroTSwordsAttack4() : HeroComboHit({.slash = Slash::Ground}) {}
    /// Also `fxSlashIce`, `fxSlashFire`, `fireAttackImpacter`.
    void Describe(Engine::Fields& fields) override;
    void OnStart() override;
    void OnTeamSet(bool isAlly) override;
    void OnTriggerMainEvent2();
    void PlayFireSlashEffect();

protected:
    void SetUpSkillActions() override;
    void PlaySlashEffect() override;

private:
    Engine::Ref<Engine::ParticleEmitter> fxSlashIce, fxSlashFire;
    Engine::Ref<SkillImpacter> fireAttackImpacter;
};

class HeroTSwordsAttack5 final : public HeroDashingLastHit {
public:
    HeroTSwordsAttack5() : HeroDashingLastHit({.last = true, .slash = Slash::Ground}) {}
};

}  // namespace XLQ::Combat
