#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace UI::ScreenCover {

/// A question with accept and decline buttons; the back key declines. Shown by ScreenCover::ShowConfirm.
class ConfirmCover final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Takes the place of a question that is showing, with its actions.
    void ShowConfirm(const std::string& title, const std::string& content, const std::function<void()>& onAccept,
                     const std::function<void()>& onDecline);
    // Each closes the question, then runs its action.
    void OnAccept();
    void OnDecline();

private:
    void Close(std::function<void()>& action);

    Engine::Ref<Engine::UiText> txtTittle, txtContent;
    std::function<void()> acceptAction, declineAction;
};

}  // namespace UI::ScreenCover
