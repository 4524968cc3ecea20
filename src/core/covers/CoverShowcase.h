#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace UI::ScreenCover {

/// The developer scene Dev/Covers: its buttons show every cover and play every sound and piece of music, and
/// `status` tells what the covers' actions did. Nothing in the game leads there.
class CoverShowcase final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStarted() override;

    void ShowToast();
    void ShowNotice();
    void ShowQuestion();
    /// A question over a notice, for the back key to close one after the other.
    void ShowStacked();
    void ShowLoading();
    void ShowBusy();
    void ShowRewards();
    void PreviewRewards();

    void PlayUiSound();
    void PlayHeroSound();
    void PlayLevelSound();
    void PlayFoeSound();
    void PlayMenuMusic();
    void PlayStageMusic();
    void StopMusic();
    void ToggleMusic();
    void ToggleSounds();

    void Tell(const std::string& text);

    Engine::Ref<Engine::UiText> status;
    int toasts = 0, sounds[4] = {};
};

}  // namespace UI::ScreenCover
