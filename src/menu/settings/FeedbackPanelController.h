#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class InputField;
}

namespace XLQ::Entry::Settings {

/// The feedback form: the player's e-mail address and a text, which the menu root sends on.
class FeedbackPanelController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// An address with an "@" and some text.
    bool IsInputAvailable() const;
    void OnClickSendFeedback();
    void OnClickGotoStore();
    /// Shown on top of everything else.
    void SetActive(bool isActive);

private:
    void OnEnabled() override;

    Engine::Ref<Engine::InputField> emailField, feedbackField;
    Engine::Ref<Engine::SceneObject> btnStore;  ///< Hidden when the build has no store page.
};

}  // namespace XLQ::Entry::Settings
