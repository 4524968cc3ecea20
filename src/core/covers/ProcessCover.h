#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace Engine {
class UiText;
}

namespace UI::ScreenCover {

/// "Please wait a second" with dots that grow each second, over a shade that keeps every press and the back key away.
/// It hides itself after 10 s, so input always comes back. Shown by ScreenCover::EnableProcessCover.
class ProcessCover final : public Engine::Component {
public:
    static constexpr std::string_view DEFAULT_MESSAGE = "Please wait a second";
    static constexpr std::string_view Dynamic_Message = "DynamicMessage";

    void Describe(Engine::Fields& fields) override;

    void EnableProcessCover(bool isEnable);
    /// The message with `dotCount` dots; the count goes round from 0 to 3.
    void DynamicMessage();
    void DisableCover() { EnableProcessCover(false); }

private:
    Engine::Routine Wait();

    Engine::Ref<Engine::UiText> messageText;
    int dotCount = 0;
};

}  // namespace UI::ScreenCover
