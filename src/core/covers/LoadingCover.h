#pragma once

#include <functional>

#include "core/config/LoadingContentConfig.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiGroup;
class UiImage;
class UiText;
}  // namespace Engine

namespace UI::ScreenCover {

/// The full-screen picture and tip shown around scene loads. Shown by ScreenCover::ShowLoading; its picture and tip
/// come from `LoadingContentConfig` by the kind of place that is being loaded.
class LoadingCover final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// See ScreenCover::ShowLoading. A call cuts off what an earlier one still had to do.
    void ShowLoading(bool isEnable, std::function<void()> onLoading, float fakeTime, bool isAutoFadeOutAfterTrigger);
    void SetLoadingContentType(LoadingContentType type);

private:
    void OnCreated() override;
    Engine::Routine Hold(std::function<void()> onLoading, float fakeTime, bool isAutoFadeOutAfterTrigger);
    /// Fades to `alpha` in real time and then runs `done`.
    void FadeTo(float alpha, std::function<void()> done);
    void SetAlpha(float alpha);

    Engine::Ref<Engine::UiGroup> canvasGroup;
    Engine::Ref<Engine::UiImage> imageLoading;
    Engine::Ref<Engine::UiText> textTip;
    float fadeDuration = 0.1f;  ///< Seconds of each fade.
    Engine::Tween fade;
    Engine::RoutineHandle holding;
    bool hasContent = false;
};

}  // namespace UI::ScreenCover
