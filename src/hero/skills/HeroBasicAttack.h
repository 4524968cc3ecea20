#pragma once

#include "combat/skills/CharacterSkill.h"
#include "engine/physics/Layers.h"

namespace Engine {
class ParticleEmitter;
}

namespace XLQ::Combat {

class SkillImpacter;

/// One hit of a hero's combo; each weapon has a class per hit. A hit steps forward while it swings, opens its hit
/// box at its main event, and then, along its timeline:
///
/// - the combo window: a press pending or attack held chains into `nextAttackInCombo` (turning first to a held
///   direction against the facing);
/// - the allow-move point: from here a move walks out of the hit; in the air the hit ends and the hero falls.
///
/// From the last hit of a combo, attack held (or pressed during it) starts the combo again at its first hit, once
/// that hit is ready. In the air a hit holds the hero still; whichever way the hit is left, gravity comes back.
class HeroBasicAttack : public CharacterSkill {
public:
    /// The skill's fields, and `skillImpacter`, `damageFactor`, `moveSpeedOnAttack`, `nextAttackInCombo`,
    /// `enemyLayer`, `rayLength`, `rayEnemyDetectPos`.
    void Describe(Engine::Fields& fields) override;

    void OnAwake() override;
    void OnStart() override;
    void BeTriggered() override;
    void EnterState() override;
    void ExitState() override;
    void OnInputAttack() override;
    void OnInputMoveLeft() override;
    void OnInputMoveRight() override;
    void OnTriggerSkill(Engine::Ref<ISkill> skill) override;
    void ImpactOnTarget(IImpactableObject& target) override;
    void OnFinishCausingDamage() override;
    void OnTeamSet(bool isAlly) override;

protected:
    void SetUpSkillActions() override;
    void OnAnimationEnd() override;
    void OnTriggerMainEvent() override;
    void UpdateSkillStat() override;

    virtual void InitShakePresetValue();
    /// Steps forward at `moveSpeedOnAttack`, level: in the air the hero hangs while hitting.
    virtual void MoveOnAttack();
    virtual void CheckForBlendCombo();
    virtual void PlaySlashEffect() {}
    virtual void StopReceiveInputAttack() {}
    /// The opening hit's lunge: it closes the gap to an enemy on its ray by the main event.
    virtual void DetectEnemeyToMakeMove();
    virtual void AllowMove();
    virtual void CheckForAutoAttack();

    /// Turns to a held direction against the facing.
    void TurnToHeldDirection();
    void ChainTo(const Engine::Ref<CharacterSkill>& next);
    void WalkOut(int direction);
    bool HeldLeftKey() const;
    bool HeldRightKey() const;
    bool HeldAttack() const;
    /// Plays an effect from its start.
    static void Replay(const Engine::Ref<Engine::ParticleEmitter>& effect);

    bool allowSwitchCombo = false;
    bool isKeepAttack = false;
    bool isAllowMove = false;
    int hashAnim = 0;
    Engine::Ref<SkillImpacter> skillImpacter;
    float damageFactor = 1;
    float moveSpeedOnAttack = 5;
    Engine::Ref<CharacterSkill> nextAttackInCombo;
    Engine::LayerMask enemyLayer;
    float rayLength = 2;
    Engine::Ref<Engine::Transform> rayEnemyDetectPos;
};

}  // namespace XLQ::Combat
