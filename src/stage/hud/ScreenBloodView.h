#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiImage;
}

namespace XLQ::Gameplay {

/// The red rim that flashes over the screen when the hero is hurt: full at once, held `idleTime`, then faded out
/// over `fadeTime` seconds of game time. A new hit starts it over. It hides itself when the stage starts.
class ScreenBloodView final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void DoBlood();

private:
    void OnCreated() override;

    Engine::Ref<Engine::UiImage> imgBlood;
    Engine::Tween tweener;
    float idleTime = 0.3f;
    float fadeTime = 0.5f;
};

}  // namespace XLQ::Gameplay
