#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry {
class EntryModelController;
}

namespace XLQ::Entry::Arena {

class RankIconShower;

/// The season screen: the player's hero, rank, points, win streak and battles left, the time left of the season,
/// and the ways to an opponent, the history and the leaderboard. At the season's end it says so and stops searches.
class SeasonPvpPanel final : public Engine::Component {
public:
    static constexpr std::string_view SS_TIMER_FORMAT = "Season ends in: {0} days {1}h:{2}m:{3}s";
    static constexpr std::string_view SEASON_ENDED = "Season has ended";
    static constexpr std::string_view CP_FORMAT = "Combat Point: <color=#FFC300FF>{0}</color>";

    void Describe(Engine::Fields& fields) override;

    /// The search button: spends a battle on an opponent, and opens the preview when one is found.
    void FindPvpBtn();
    void OpenHistory();
    void OpenRanking();
    void SetActive(bool isActive);

private:
    void OnEnabled() override;
    void ShowPvpSeasonInfo();
    void ShowPlayerInfo();
    Engine::Routine CountDownToSeasonEnd();
    void ShowTimeLeft(std::int64_t seconds);

    Engine::Ref<Engine::UiText> txtSeasonName, txtPoint, txtWinStreak, battleRemainTxt, textSeasonTimer;
    Engine::Ref<Engine::UiText> txtPlayerName, txtCombatPoint;
    Engine::Ref<Engine::SceneObject> btnFindOpponent;
    Engine::Ref<RankIconShower> rankIconShow;
    Engine::Ref<Engine::UiText> seasonStatus;
    Engine::Ref<EntryModelController> playerModel;
    Engine::RoutineHandle countdownRoutine;
};

}  // namespace XLQ::Entry::Arena
