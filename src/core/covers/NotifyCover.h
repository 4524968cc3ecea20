#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace UI::ScreenCover {

/// A message with one OK button, which the back key presses too. Shown by ScreenCover::ShowNotify.
class NotifyCover final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the place of a notice that is showing, with its action.
    void ShowNotify(const std::string& tittle, const std::string& content, const std::function<void()>& onOkay);
    /// Closes the notice, then runs its action.
    void OnOkay();

private:
    Engine::Ref<Engine::UiText> txtTittle, txtContent;
    std::function<void()> okayAction;
};

}  // namespace UI::ScreenCover
