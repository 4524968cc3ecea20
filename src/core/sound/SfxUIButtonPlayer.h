#pragma once

#include "core/sound/SfxNames.h"
#include "engine/ui/Button.h"

/// Gives a button its click sound. Without an authored `button` it takes the one on its object, or adds one.
class SfxUIButtonPlayer final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStarted() override;

    SfxUI sfxUi = SfxUI::Button_click;
    Engine::Ref<Engine::Button> button;
};
