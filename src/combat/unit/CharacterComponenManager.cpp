/*
 * Drives one unit through its life by calling its sibling parts in a fixed order. Creation gathers
 * the parts and wakes them, the start step starts them and leads into `Ready`, and the stage's
 * tick then updates them. `isReady` marks a life in progress: `Ready` sets it, and death or
 * `Withdraw` clears it, which lets the next `Ready` run. Parts are reached through accessors that
 * throw when one is missing, whereas the stage controller may be null and is tested before each
 * use.
 */
#include "combat/unit/CharacterComponenManager.h"

#include "combat/input/InputManager.h"
#include "combat/movement/CharacterAnimation.h"
#include "combat/movement/CharacterMovement.h"
#include "combat/skills/CharacterSkillManager.h"
#include "combat/states/StateMachine.h"
#include "combat/stats/CharacterStatManager.h"
#include "combat/unit/CharacterBody.h"
#include "combat/unit/CharacterEffectController.h"
#include "engine/content/Fields.h"
#include "engine/physics/Body.h"
#include "stage/GameplayController.h"
#include "stage/GameplayManager.h"
#include "stage/loot/LootComponent.h"

namespace XLQ::Combat {
namespace {

/// Follows a sibling that the hub gathered; a template without it is a content error at its first use.
template <class T>
T& Sibling(const Engine::Ref<T>& part, const Engine::Component& hub, const char* kind) {
    // A null part throws with the object's name and the kind, for example "Creep has no
    // StateMachine", instead of being followed.
    if (!part) throw std::logic_error(hub.Owner().Name() + " has no " + kind);
    return *part;
}

}  // namespace

void CharacterComponenManager::Describe(Engine::Fields& fields) {
    fields("characterType", characterType)("centerTrans", centerTrans)("isAlly", isAlly);
}

void CharacterComponenManager::AwakeUnit() {
    // Outside a stage the controller stays null. The unit can still become ready and die, but it
    // is not listed or reported, and it finds no targets.
    if (const auto stage = Gameplay::GameplayManager::Instance()) gameplayController = &stage->GameController();
    GetComponents();
    InitAwake();
}

// A part that is not found stays null here and fails only when its accessor is called. `InitAwake`
// calls most of them at once; `rigid2D` fails at its first use, and a lacking loot component is
// merely logged.
void CharacterComponenManager::GetComponents() {
    movement = GetComponent<Combat::CharacterMovement>();
    anim = GetComponent<Combat::CharacterAnimation>();
    stateMachine = GetComponent<StateMachine>();
    trans = GetTransform();
    rigid2D = GetComponent<Engine::Body>();
    skillManager = GetComponent<CharacterSkillManager>();
    statManager = GetComponent<CharacterStatManager>();
    effectController = GetComponent<CharacterEffectController>();
    characterBody = GetComponent<Combat::CharacterBody>();
    lootComponent = GetComponent<Gameplay::LootComponent>();
}

void CharacterComponenManager::InitAwake() {
    CharacterMovement().OnAwake(*this);
    StatManager().OnAwake(*this);
    CharacterStateMachine().InitAwake(*this, "");
    SkillManager().OnAwake(*this);
    EffectController().OnAwake(*this);
    CharacterBody().OnAwake(*this);
    CharacterAnimation().OnAwake(*this);
    // The hub listens only after every part has woken, so health notices raised during the wake-up
    // do not reach it.
    StatManager().AddRunOutOfHealthListener({this, &CharacterComponenManager::OnRunOutOfHeal});
    StatManager().onHealthChanged.Add({this, &CharacterComponenManager::OnHealthChanged});
}

void CharacterComponenManager::OnStarted() {
    StartComponents();
    Intro();
}

// The body is left out because it has no start step; it is only woken and given its team.
void CharacterComponenManager::StartComponents() {
    CharacterMovement().OnStart();
    StatManager().OnStart();
    CharacterStateMachine().OnStart();
    SkillManager().OnStart();
    CharacterAnimation().OnStart();
    EffectController().OnStart();
}

void CharacterComponenManager::Intro() {
    Ready();
}

void CharacterComponenManager::Revival() {
    Ready();
}

void CharacterComponenManager::Ready() {
    if (isReady) return;
    // Set before the event is raised, so a listener that calls `Ready` again returns at once
    // instead of starting the life twice.
    isReady = true;
    onReady.Raise();
    // Death and `Withdraw` both switch the soft body off, so each new life has to switch it on
    // again.
    CharacterBody().EnableSoftBody(true);
    CharacterMovement().OnReady();
    StatManager().OnReady();
    CharacterStateMachine().OnReady();
    SkillManager().OnReady();
    CharacterAnimation().OnReady();
    EffectController().OnReady();
    SkillManager().OnTeamSet(isAlly);
    CharacterBody().OnTeamSet(isAlly);
    // The stage receives the unit last, when its parts are ready and its soft body is already on
    // the team's layer.
    if (gameplayController) gameplayController->AssignUnit(*this);
}

void CharacterComponenManager::OnRunOutOfHeal() {
    CharacterBody().EnableSoftBody(false);
    EffectController().PlayDieSound();
    onDead.Raise(*this);
    if (gameplayController) gameplayController->ReportUnitDie(*this);
    // Cleared last, so `IsReady` still answers true for the dead event's listeners and the stage's
    // report. A `Ready` or `Revival` called from one of those listeners does nothing.
    isReady = false;
}

void CharacterComponenManager::Withdraw() {
    // A unit that is already dead or was never ready skips the stage and is only switched off, so
    // it is not withdrawn twice.
    if (isReady) {
        CharacterBody().EnableSoftBody(false);
        if (gameplayController) gameplayController->WithdrawUnit(*this);
        isReady = false;
    }
    Owner().SetActive(false);
}

// Skills come last, so they see any state change made in the same tick.
void CharacterComponenManager::OnUpdate(float dt) {
    CharacterMovement().UpdateComponent(dt);
    CharacterAnimation().UpdateComponent(dt);
    CharacterStateMachine().UpdateState(dt);
    SkillManager().UpdateComponent(dt);
}

void CharacterComponenManager::AssignUpdatableObject(bool isAssign) {
    // Asks the stage manager directly rather than `gameplayController`, so it does not depend on
    // `AwakeUnit` having run.
    if (const auto stage = Gameplay::GameplayManager::Instance())
        stage->GameController().AssignUpdateObject(*this, isAssign);
}

void CharacterComponenManager::OnUnitTargetableChanged(Engine::Ref<IComponentManager> unit) {
    auto& skills = SkillManager();
    // With B as the target, a notice about C keeps B; a notice about B, or having no target, picks
    // the nearest opponent. The result may be null, which leaves the unit without a target. The
    // skills are updated first, so the state machine hears of the change with the new target in
    // place.
    if (!skills.CurrentTarget() || skills.CurrentTarget() == unit) skills.SetCurrentTarget(FindTarget(true));
    CharacterStateMachine().OnUnitTargetableChanged(unit);
}

Engine::Ref<IComponentManager> CharacterComponenManager::FindTarget(bool isFindOpponent) {
    return gameplayController ? gameplayController->FindNearestCharacterUnit(*this, isFindOpponent) : nullptr;
}

std::vector<Engine::Ref<IComponentManager>> CharacterComponenManager::FindCharacterUnitsInRanged(
    IComponentManager& /*finder*/, float range, bool isFindOpponent) {
    if (!gameplayController) return {};
    return gameplayController->FindCharacterUnitsInRanged(*this, range, isFindOpponent);
}

void CharacterComponenManager::GenerateLootItem(Engine::Vec2 atPosition) {
    if (!lootComponent) {
        Engine::Log::Error("<LootComponent> not found on {}", Owner().Name());
        return;
    }
    lootComponent->GenerateLootItems(atPosition);
}

void CharacterComponenManager::SetTeam(bool value) {
    isAlly = value;
}

void CharacterComponenManager::SetAiMode(bool isAiOn) {
    // Goes through the virtual `SetAiOn`, so a derived hub's extra work also runs for
    // `SwitchAiMode`.
    SetAiOn(isAiOn);
}

void CharacterComponenManager::SwitchAiMode() {
    SetAiMode(!aiOn);
}

void CharacterComponenManager::OnWakeUp() {
    isSleeping = false;
}

void CharacterComponenManager::OnGoSleep() {
    isSleeping = true;
}

void CharacterComponenManager::AddOnReadyListener(Engine::Handler<> listener) {
    onReady.Add(std::move(listener));
}

Combat::CharacterAnimation& CharacterComponenManager::CharacterAnimation() {
    return Sibling(anim, *this, "CharacterAnimation");
}

Combat::CharacterMovement& CharacterComponenManager::CharacterMovement() {
    return Sibling(movement, *this, "CharacterMovement");
}

CharacterSkillManager& CharacterComponenManager::SkillManager() {
    return Sibling(skillManager, *this, "CharacterSkillManager");
}

CharacterStatManager& CharacterComponenManager::StatManager() {
    return Sibling(statManager, *this, "CharacterStatManager");
}

CharacterEffectController& CharacterComponenManager::EffectController() {
    return Sibling(effectController, *this, "CharacterEffectController");
}

Combat::CharacterBody& CharacterComponenManager::CharacterBody() {
    return Sibling(characterBody, *this, "CharacterBody");
}

Engine::Transform& CharacterComponenManager::Transform() {
    return GetTransform();
}

Engine::Vec2 CharacterComponenManager::CenterPosition() {
    // An authored reference rather than a gathered sibling, but a missing one throws in the same
    // way.
    return Sibling(centerTrans, *this, "centerTrans").Position();
}

StateMachine& CharacterComponenManager::CharacterStateMachine() {
    return Sibling(stateMachine, *this, "StateMachine");
}

Engine::Body& CharacterComponenManager::Rigid2D() {
    return Sibling(rigid2D, *this, "Body");
}

Combat::InputManager* CharacterComponenManager::InputManager() {
    // Unlike the other parts, this may be null, and the caller has to test it.
    return inputManager.Get();
}

}  // namespace XLQ::Combat
