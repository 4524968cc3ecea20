#pragma once

#include <memory>

#include "combat/IComponentManager.h"
#include "data/stats/HeroAttributeSet.h"
#include "engine/scene/Component.h"
#include "stage/ILootableObject.h"
#include "stage/IUpdatable.h"

namespace XLQ::Gameplay {
class GameplayController;
class LootComponent;
}  // namespace XLQ::Gameplay

namespace XLQ::Combat {

/// The hub of one fighting unit: the hero, the arena's computer hero, creeps, mini-bosses and bosses. Its siblings on
/// the unit's object are the movement, animation, state machine, skill manager, stat holder, effect controller and
/// body, and optionally a loot component. The hub finds them when the object is created and from then on wakes,
/// starts, readies and ticks them in a fixed order:
///
/// - created: gather, then wake (movement, stats, machine, skills, effects, body, animation, then the two stat
///   notices);
/// - started: the six `OnStart`s (movement, stats, machine, skills, animation, effects), then `Intro`;
/// - `Ready`, once per life: the ready event, the soft body on, the six `OnReady`s, the team, and the stage's list;
/// - ticked by the stage, never by the engine: movement, animation, machine, skills;
/// - out of health: the soft body off, the death sound, the dead event, the stage's report, not ready.
///
/// A unit is ticked only inside a stage scene. The hero hub and the enemy hub derive from this one.
class CharacterComponenManager : public Engine::Component,
                                 public IComponentManager,
                                 public Gameplay::ILootableObject,
                                 public Gameplay::IUpdatable {
public:
    void Describe(Engine::Fields& fields) override;

    // IComponentManager: reads of the parts gathered at creation. Following one before it is a content error.
    void AddOnReadyListener(Engine::Handler<> listener) override;
    Combat::CharacterAnimation& CharacterAnimation() override;
    Combat::CharacterMovement& CharacterMovement() override;
    CharacterSkillManager& SkillManager() override;
    CharacterStatManager& StatManager() override;
    CharacterEffectController& EffectController() override;
    Combat::CharacterBody& CharacterBody() override;
    Engine::Transform& Transform() override;
    Engine::Vec2 CenterPosition() override;
    StateMachine& CharacterStateMachine() override;
    Engine::Body& Rigid2D() override;
    Combat::InputManager* InputManager() override;
    bool IsAlly() override { return isAlly; }
    Combat::CharacterType CharacterType() override { return characterType; }
    bool AiOn() override { return aiOn; }
    bool Targetable() override { return targetable; }
    /// Only stored: nothing in the framework reads it.
    void SetTargetable(bool value) override { targetable = value; }
    /// The hub only keeps the flag; the enemy hub also tells its parts and stops ticking while asleep.
    void OnWakeUp() override;
    void OnGoSleep() override;
    Engine::Ref<IComponentManager> FindTarget(bool isFindOpponent) override;
    /// Always centred on this unit, whatever `finder` is.
    std::vector<Engine::Ref<IComponentManager>> FindCharacterUnitsInRanged(IComponentManager& finder, float range,
                                                                           bool isFindOpponent) override;
    /// A unit became ready or died. The skill manager looks for a new target when it had none or lost this one;
    /// the current state hears of it in any case.
    void OnUnitTargetableChanged(Engine::Ref<IComponentManager> unit) override;
    void SwitchWeapon() override {}
    void SwitchAiMode() override;

    // ILootableObject: drops the loot component's items. Without one it logs an error and drops nothing.
    void GenerateLootItem(Engine::Vec2 atPosition) override;

    // IUpdatable: the unit's tick, from the stage's per-frame list.
    void OnUpdate(float dt) override;
    void AssignUpdatableObject(bool isAssign) override;

    /// Takes effect at the next `Ready`: the soft body's layer and the team list.
    virtual void SetTeam(bool isAlly);
    virtual void SetAiMode(bool isAiOn);
    /// The base only stores the flag; the hero hub also re-targets and tells its machine.
    virtual void SetAiOn(bool value) { aiOn = value; }
    virtual void OnGameOver(bool /*isPlayerSuccess*/, int /*direction*/) {}
    /// Starts a life: does nothing while the unit is ready already.
    virtual void Ready();
    /// The start step's last act; the base just makes the unit ready.
    virtual void Intro();
    /// The base just makes the unit ready; the hero hub adds its machine's revival.
    virtual void Revival();
    /// Health ran out: see the class comment.
    virtual void OnRunOutOfHeal();
    /// Takes a living unit out of play without a death: no dead event, no kill, no loot. The stage forgets it, so
    /// nothing targets it any more, its object is switched off (a pooled copy goes back to its pool), and its next
    /// `Ready` starts it afresh at full health.
    void Withdraw();
    virtual void OnHealthChanged(float /*currentHealth*/, float /*maxHealth*/) {}

    /// The loadout of a hero unit, given by the stage before the hero is woken; null for enemies.
    const std::shared_ptr<HeroAttributeSet>& AttributeSet() const { return attributeSet; }
    void SetAttributeSet(std::shared_ptr<HeroAttributeSet> value) { attributeSet = std::move(value); }
    /// The hero hub gets its command hub at spawn, before it is woken.
    void SetInputManager(Engine::Ref<Combat::InputManager> value) { inputManager = value; }

    /// Raised at each death with the unit; spawners add their own handlers here.
    Engine::Event<CharacterComponenManager&>& OnDead() { return onDead; }
    bool IsReady() const { return isReady; }
    bool IsSleeping() const { return isSleeping; }

protected:
    /// The creation step: the stage controller, then `GetComponents` and `InitAwake`. The hero hub replaces it with
    /// nothing and runs `AwakeUnit` from its own wake-up at spawn.
    void OnCreated() override { AwakeUnit(); }
    /// The start step: `StartComponents`, then `Intro`.
    void OnStarted() override;
    void OnEnabled() override { AssignUpdatableObject(true); }
    void OnDisabled() override { AssignUpdatableObject(false); }

    void AwakeUnit();
    /// Finds the siblings; each is the most derived component of its kind.
    virtual void GetComponents();
    virtual void InitAwake();
    /// The six `OnStart`s, in the hub's order.
    void StartComponents();

    Engine::Ref<Combat::CharacterMovement> movement;
    Engine::Ref<Combat::CharacterAnimation> anim;
    Engine::Ref<CharacterStatManager> statManager;
    Engine::Ref<StateMachine> stateMachine;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Body> rigid2D;
    Engine::Ref<Combat::InputManager> inputManager;
    Engine::Ref<CharacterSkillManager> skillManager;
    Engine::Ref<CharacterEffectController> effectController;
    Engine::Ref<Combat::CharacterBody> characterBody;
    bool isSleeping = true;
    Engine::Ref<Gameplay::LootComponent> lootComponent;
    std::shared_ptr<HeroAttributeSet> attributeSet;
    bool isAlly = false;
    bool aiOn = true;
    bool targetable = true;
    Engine::Ref<Gameplay::GameplayController> gameplayController;
    Combat::CharacterType characterType = Combat::CharacterType::Creep;
    Engine::Ref<Engine::Transform> centerTrans;  ///< At the middle of the body; authored.
    Engine::Event<> onReady;
    Engine::Event<CharacterComponenManager&> onDead;
    bool isReady = false;
};

}  // namespace XLQ::Combat
