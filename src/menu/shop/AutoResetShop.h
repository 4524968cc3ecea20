#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/serial/DateTime.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry::Shop {

/// A countdown to the next renewal of the offers, every `hourReset` hours. The moment is kept in the preferences, so
/// it runs on across starts of the game; at zero the next moment is stored and `actOnCountDown` runs.
class AutoResetShop final : public Engine::Component {
public:
    static constexpr std::string_view TIME_RESET_KEY = "TimeResetString";
    static constexpr std::string_view TIME_FORMAT = "Update in <color=orange>{0}</color>";

    void Describe(Engine::Fields& fields) override;

    /// Stores the next moment, now plus `hourReset` hours, and runs the reaction.
    void ResetTime();
    void ClearKey();
    void Clear() { ClearKey(); }
    int SecondsLeft() const { return secs; }

    /// The stored form of a moment, and back; an unreadable text gives none.
    static std::string WriteMoment(Engine::DateTime moment);
    static std::optional<Engine::DateTime> ReadMoment(std::string_view text);

private:
    void OnEnabled() override;
    Engine::Routine UpdateTime();
    void ReadStoredMoment();

    double hourReset = 4.0;  ///< Positive: the restart relies on the new moment lying ahead.
    Engine::Ref<Engine::UiText> timeTxt;
    int secs = 0;
    Engine::Event<> actOnCountDown;
};

}  // namespace XLQ::Entry::Shop
