#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Tutorial {

/// The master who speaks to the hero in the first stage: a portrait and a speech box over the HUD. The tutorial sets
/// each line as it comes; an empty line leaves the box showing with nothing in it, a breath between two lines.
class NPCDialogPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive);
    void ShowDialog(const std::string& content);
    const std::string& Dialog() const;

private:
    Engine::Ref<Engine::UiText> txtDialog;
};

}  // namespace XLQ::Tutorial
