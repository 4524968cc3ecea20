#pragma once

#include "combat/unit/CharacterComponenManager.h"

namespace XLQ::Combat {

class HeroAnimator;
class HeroGearManager;
class HeroSkillManager;
class HeroStatManager;

/// The hub of a hero unit: the player's hero, or in the arena the computer's. Unlike other units a hero is not woken
/// when its object is made: the stage spawns it, gives it its team and loadout, and then calls `InitAwake` with the
/// command hub that drives it, so that its state machine binds the commands while it wakes.
///
/// A won stage makes the hero walk off or cheer, plays the gong and hides the hero 3 s later; a lost one changes
/// nothing.
class HeroComponentManager final : public CharacterComponenManager {
public:
    /// Wakes the hero with its commands, switches it on and sets its stats and attacks for the weapon in hand.
    void InitAwake(Engine::Ref<Combat::InputManager> inputManager);

    /// With the computer in charge the hero takes the nearest opponent as its target; the current state decides
    /// what the change means.
    void SetAiOn(bool value) override;
    void OnGameOver(bool isPlayerSuccess, int direction) override;
    /// Sets the weapon's variant of the animations before the life begins.
    void Ready() override;
    /// A new life, then the entrance.
    void Intro() override;
    /// A new life at a checkpoint, then the revival.
    void Revival() override;
    /// The next weapon of the loadout, in place: its model, stats, attacks and animations.
    void SwitchWeapon() override;
    void DisableObject();

    Combat::HeroGearManager& HeroGearManager();
    Combat::HeroStatManager& HeroStatManager();
    HeroSkillManager& HeroSkillmanager();
    Combat::HeroAnimator& HeroAnimator();

private:
    /// A hero wakes at spawn, not when its object is made.
    void OnCreated() override {}
    /// The components' starts and the stage's game over; the spawner has made the entrance already.
    void OnStarted() override;
    void SetUpWeapon();

    Engine::Ref<Combat::HeroGearManager> heroGearManager;
    Engine::Ref<Combat::HeroStatManager> heroStatManager;
    Engine::Ref<HeroSkillManager> heroSkillmanager;
    Engine::Ref<Combat::HeroAnimator> heroAnimator;
};

}  // namespace XLQ::Combat
