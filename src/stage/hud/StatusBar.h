#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"

namespace Engine {
class SpriteView;
class WorldText;
}  // namespace Engine

namespace XLQ::Combat {
class CharacterComponenManager;
}

namespace XLQ::Gameplay {

/// The small health bar over an enemy's head, a pooled copy that the enemy takes on its first hurt. It follows the
/// unit and hides 5 s after the last change, or half a second after the unit's death has drained it; hiding gives it
/// back to the pool. Lengths are world units, seconds game time.
class StatusBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Binds the bar to `target`, full, over its head.
    void GetTargetCharacter(Combat::CharacterComponenManager& target);
    void UpdatePlayerHealthView(float currentHealth, float maxHealth);
    void SetActive(bool isActive);

    /// Run, then emptied, when the bar lets its unit go; each owner adds its own handler again.
    Engine::Event<> onRelease;

private:
    void OnFrame(float dt) override;
    void FollowTarget();
    void OnTargetOutOfHealth();
    void ReleaseTarget();
    void SetWidth(float width);

    Engine::Ref<Engine::SpriteView> rectHealthBar;  ///< Its width shows the health; its pivot is on its left end.
    Engine::Vec2 fullSizeBar{0};
    Engine::Ref<Engine::WorldText> txtLevel;
    Engine::Tween healBarTweener;
    float tweenDuration = 0.2f;
    float existTime = 5;  ///< Seconds that the bar stays after the last change.
    float elapsed = 0;
    Engine::Ref<Combat::CharacterComponenManager> target;
};

}  // namespace XLQ::Gameplay
