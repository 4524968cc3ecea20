#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Combat {
class IComponentManager;
}

namespace XLQ::Gameplay {

/// The chapter boss's bar, hidden above the top of the HUD until the hero reaches the boss. It then slides in, fills
/// up, follows the boss's hits, and slides away a second after the boss falls. Its `UiRect` moves between the two
/// authored heights, in layout pixels; seconds are game time.
class BossHealthBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetBossInfo(const std::string& bossName, Engine::Sprite bossAva);
    /// Shows the bar for `character`, which it then follows to its death.
    void SetTarget(Combat::IComponentManager& character);
    /// Another way to set the fill, from hit points.
    void UpdatePlayerHealthView(int current, int max);

private:
    void OnTargetBeHit(int priority);
    void OnTargetOutOfHealth();
    void FillTo(float fill, float seconds);
    void Slide(float fromY, float toY, float delay);

    Engine::Ref<Engine::UiImage> progress;
    Engine::Tween tweener;  ///< The running fill after a hit.
    Engine::Tween slide;
    Engine::Ref<Combat::IComponentManager> componentManager;
    Engine::Ref<Engine::UiText> txtBossName;
    Engine::Ref<Engine::UiImage> imgBossAvatar;
    float showPosY = 110;
    float hidePosY = -110;
};

}  // namespace XLQ::Gameplay
