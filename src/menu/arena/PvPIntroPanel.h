#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry::Arena {

/// The arena's door: the join button while a season runs, a note while registration is closed, and a countdown
/// to the next season's opening once the last one has ended. At zero the countdown opens the season itself.
class PvPIntroPanel final : public Engine::Component {
public:
    static constexpr std::string_view SS_TIMER_FORMAT =
        "<color=white>SEASON OPENS IN</color>{0}{1} days {2}h:{3}m:{4}s";
    static constexpr std::string_view REGISTRATION_CLOSED = "REGISTRATION FOR THE SEASON{0} HAS CLOSED";

    void Describe(Engine::Fields& fields) override;

    /// The join button: joins the season, then shows the season screen.
    void OnClickJoinSeason();
    void SetActive(bool isActive);

private:
    void OnEnabled() override;
    void ShowIntro();
    Engine::Routine CountDownToSeasonOpen();
    void ShowCountdown(double secondsLeft);

    Engine::Ref<Engine::SceneObject> btnJoinSeason;
    Engine::Ref<Engine::UiText> txtSeasonTimeCounter;
    Engine::RoutineHandle countdownRoutine;
};

}  // namespace XLQ::Entry::Arena
