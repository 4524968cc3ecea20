#pragma once

#include <vector>

#include "data/stats/HeroAttributeSet.h"
#include "engine/content/Template.h"

namespace Engine {
class UiText;
}

namespace XLQ::Combat {
class HeroComponentManager;
class InputManager;
class KeyboardInput;
}  // namespace XLQ::Combat

namespace XLQ::Combat::Dev {

/// For developers: stands in for the stage in a scene of its own, to try a hero template that no stage spawns (the
/// clip-driven hero). It spawns the hero where it stands, as the stage would, binds it to the scene's command hub,
/// and ticks the hero and the keyboard each frame, since nothing else does outside a stage. Nothing in the game
/// uses it.
class DevHeroStage final : public Engine::Component {
public:
    /// `hero`, the template; `input` and `keyboard`, the scene's command hub and keyboard source; `weapons`, the
    /// loadout; `dress`, whether the gear manager puts on the hero's costume and weapon (a template whose figure is
    /// its own says false); `caption`, a text that shows the hero's state.
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<HeroComponentManager> Hero() const { return hero; }

private:
    /// One weapon of the loadout, as authored.
    struct Weapon {
        void Describe(Engine::Fields& fields);
        EquipedWeaponStruct weapon{WeaponType::Sword, 0, 0, 1};
    };

    void OnStarted() override;
    void OnFrame(float dt) override;

    Engine::Template heroTemplate;
    Engine::Ref<InputManager> input;
    Engine::Ref<KeyboardInput> keyboard;
    std::vector<Weapon> weapons{Weapon{}};
    bool dress = true;
    Engine::Ref<Engine::UiText> caption;
    Engine::Ref<HeroComponentManager> hero;
};

}  // namespace XLQ::Combat::Dev
