/*
 * Ties the hero's gear, stats, skills, animator and state machine together. InitAwake wakes the
 * unit and applies the weapon's stats and skills, OnStarted joins the game-over event, and Ready
 * gives the weapon type to the animator. Weapon data is read from the gear manager each time, so a
 * switch must happen there first.
 */
#include "hero/HeroComponentManager.h"

#include "combat/states/StateMachine.h"
#include "combat/stats/HeroStatManager.h"
#include "core/config/GameStatic.h"
#include "core/sound/SoundManager.h"
#include "hero/HeroAnimator.h"
#include "hero/model/HeroGearManager.h"
#include "hero/skills/HeroSkillManager.h"
#include "stage/GameplayController.h"

using namespace Engine;

namespace XLQ::Combat {
namespace {

template <class T>
T& Sibling(const Component& owner, Ref<T>& cache) {
    // Searches only while the cache is empty; a hero without the component throws with its path
    // instead of yielding null.
    if (!cache) cache = owner.GetComponent<T>();
    if (!cache) throw std::runtime_error(owner.Owner().Path() + " lacks a component that every hero carries");
    return *cache;
}

}  // namespace

void HeroComponentManager::InitAwake(Ref<Combat::InputManager> input) {
    SetInputManager(input);
    AwakeUnit();
    Owner().SetActive(true);
    SetUpWeapon();
}

void HeroComponentManager::SetUpWeapon() {
    const EquipedWeaponStruct weapon = HeroGearManager().SelectedWeaponParams();
    HeroStatManager().UpdateStatsOnSwitchWeapon(weapon);
    HeroSkillmanager().UpdateGroupWeaponSkills(weapon);
}

void HeroComponentManager::OnStarted() {
    StartComponents();
    Gameplay::GameplayController::onGameOver.Add(this, &HeroComponentManager::OnGameOver);
}

void HeroComponentManager::SetAiOn(bool value) {
    aiOn = value;
    // The target is set before the state machine hears of the switch, so it can act on it at once.
    // Switching off leaves the last target in place.
    if (value) HeroSkillmanager().SetCurrentTarget(FindTarget(true));
    stateMachine->OnSwitchAiMode();
}

void HeroComponentManager::OnGameOver(bool isPlayerSuccess, int direction) {
    if (!isPlayerSuccess) return;
    stateMachine->OnVictory(direction);
    SoundManager::Instance().PlaySfxGameplay(SfxGameplay::Chieng);
    // Delayed, so that the object is still active while the victory begins.
    CallLater(GameStatic::disableObject, 3, [this] { DisableObject(); });
}

void HeroComponentManager::Ready() {
    // Done before the base's Ready, so that whatever it starts finds the weapon type set.
    HeroAnimator().SetUpWeaponParams(HeroGearManager().SelectedWeaponParams().weaponType);
    CharacterComponenManager::Ready();
}

void HeroComponentManager::Intro() {
    CharacterComponenManager::Intro();
    stateMachine->OnIntro();
}

void HeroComponentManager::Revival() {
    CharacterComponenManager::Revival();
    stateMachine->OnRevival();
}

void HeroComponentManager::SwitchWeapon() {
    // Must come first, as both steps below read the selected weapon. The animator follows last and
    // triggers the move in progress again.
    HeroGearManager().SwitchWeaponModel();
    SetUpWeapon();
    HeroAnimator().SetUpWeaponParams(HeroGearManager().SelectedWeaponParams().weaponType);
}

void HeroComponentManager::DisableObject() {
    Owner().SetActive(false);
}

HeroGearManager& HeroComponentManager::HeroGearManager() {
    return Sibling(*this, heroGearManager);
}

HeroStatManager& HeroComponentManager::HeroStatManager() {
    return Sibling(*this, heroStatManager);
}

HeroSkillManager& HeroComponentManager::HeroSkillmanager() {
    return Sibling(*this, heroSkillmanager);
}

HeroAnimator& HeroComponentManager::HeroAnimator() {
    return Sibling(*this, heroAnimator);
}

}  // namespace XLQ::Combat
