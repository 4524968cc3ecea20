#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry {

/// The bar along the top of the menu: back, the player's name, the settings and the currency counters.
class EntryTopBarController final : public Engine::Component {
public:
    /// The name shown while nobody is signed in.
    static constexpr std::string_view GUEST_NAME = "Veyko";

    void Describe(Engine::Fields& fields) override;

    void ShowPlayerBasicInfo();
    void OnBackScreen();
    void OnSetting();
    void SetActive(bool isActive);

private:
    void OnEnabled() override { ShowPlayerBasicInfo(); }

    Engine::Ref<Engine::UiText> txtPlayerName;
};

}  // namespace XLQ::Entry
