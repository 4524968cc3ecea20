#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiGroup;
class UiText;
}  // namespace Engine

namespace UI::ScreenCover {

/// A short line that fades in over 0.2 s, stays `showTime` and fades out over 0.5 s. Shown by ScreenCover::ShowToast.
class ToastMessage final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Cuts off a toast that is still showing.
    void ShowToast(const std::string& message);

private:
    Engine::Ref<Engine::UiText> textMessage;
    Engine::Ref<Engine::UiGroup> groupMessage;
    float showTime = 1.5f;  ///< Seconds at full strength.
    Engine::Tween tween;
};

}  // namespace UI::ScreenCover
