/*
 * Shows the season's state, the player's hero and rank, and leads on to the opponent search,
 * history and ranking. ShowPvpSeasonInfo draws from the values in PvpDataManager and, while the
 * season runs, starts a routine that rewrites the timer each second. When time is up the routine
 * stores the ended status and calls ShowPvpSeasonInfo again, which then hides the search button.
 * Other panels are opened through the main menu, reached by the entry root.
 */
#include "menu/arena/SeasonPvpPanel.h"

#include <fmt/format.h>

#include "core/covers/ScreenCover.h"
#include "core/widgets/AmountText.h"
#include "data/DataManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "menu/arena/RankIconShower.h"
#include "menu/arena/SeasonCountdown.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "menu/root/EntryModelController.h"
#include "online/arena/ArenaAccount.h"
#include "online/arena/PvpDataManager.h"
#include "online/arena/SeasonStatus.h"

using XLQ::Online::PvpDataManager;
using XLQ::Online::SignedInAccount;

namespace XLQ::Entry::Arena {
namespace {

// Null while there is no entry root; the callers then open nothing.
MainMenuController* MainMenu() {
    const auto root = EntryController::Instance();
    return root ? &root->MainMenuController() : nullptr;
}

}  // namespace

void SeasonPvpPanel::Describe(Engine::Fields& fields) {
    fields.Required("txtSeasonName", txtSeasonName).Required("txtPoint", txtPoint);
    fields.Required("txtWinStreak", txtWinStreak).Required("battleRemainTxt", battleRemainTxt);
    fields.Required("textSeasonTimer", textSeasonTimer).Required("btnFindOpponent", btnFindOpponent);
    fields.Required("rankIconShow", rankIconShow)("seasonStatus", seasonStatus).Required("playerModel", playerModel);
    fields("txtPlayerName", txtPlayerName)("txtCombatPoint", txtCombatPoint);
    fields.Action("FindPvpBtn", this, &SeasonPvpPanel::FindPvpBtn);
    fields.Action("OpenHistory", this, &SeasonPvpPanel::OpenHistory);
    fields.Action("OpenRanking", this, &SeasonPvpPanel::OpenRanking);
}

void SeasonPvpPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void SeasonPvpPanel::OnEnabled() {
    CallLater("ShowPlayerInfo", 0, [this] { ShowPlayerInfo(); });
    ShowPvpSeasonInfo();
}

void SeasonPvpPanel::ShowPvpSeasonInfo() {
    const auto& season = PvpDataManager::Instance();
    txtSeasonName->SetText(fmt::format("SEASON {}", season.CurrentSeasonId()));
    txtPoint->SetText(std::to_string(season.Score()));
    txtWinStreak->SetText(std::to_string(season.WinStreak()));
    battleRemainTxt->SetText(std::to_string(season.PvpBattleTurn()));
    // Turned on first, because only the ended branch hides it and an earlier showing may have done
    // so.
    btnFindOpponent->SetActive(true);
    if (seasonStatus) seasonStatus->SetText(season.CurrentSeasonStatus());
    if (SeasonStatus::IsRunning(season.CurrentSeasonStatus())) {
        // A countdown from an earlier showing is stopped first, so only one writes the timer.
        countdownRoutine.Stop();
        countdownRoutine = StartRoutine(CountDownToSeasonEnd());
    } else if (season.CurrentSeasonStatus() == SeasonStatus::END) {
        countdownRoutine.Stop();
        btnFindOpponent->SetActive(false);
        textSeasonTimer->SetText(std::string(SEASON_ENDED));
    }
}

void SeasonPvpPanel::ShowPlayerInfo() {
    const auto set = Data::DataManager::Instance().GetPlayerHeroAttributeSet(-1);
    playerModel->ShowModelByHeroAttributeSet(set);
    if (txtCombatPoint)
        txtCombatPoint->SetText(
            fmt::format(fmt::runtime(CP_FORMAT), UI::AmountText(Data::DataManager::CalculateCpFromAttributeSet(set))));
    if (const auto account = SignedInAccount()) {
        if (txtPlayerName) txtPlayerName->SetText(account->name);
        // A negative rank is shown as rank 0. Without an account the badge and the name stay as
        // they were.
        rankIconShow->ShowRankIcon(account->rank > 0 ? account->rank : 0);
    }
}

void SeasonPvpPanel::ShowTimeLeft(std::int64_t seconds) {
    const auto span = TimeSpanParts::Of(seconds);
    textSeasonTimer->SetText(
        fmt::format(fmt::runtime(SS_TIMER_FORMAT), span.days, span.hours, span.minutes, span.seconds));
}

Engine::Routine SeasonPvpPanel::CountDownToSeasonEnd() {
    ShowTimeLeft(SecondsToSeasonEnd());
    co_await Engine::RealSeconds(1);
    // The time left is worked out anew from the server clock on each pass, so late wake-ups do not
    // add up. It is in whole seconds: with 900 ms to go it is already 0 and the loop ends.
    while (SecondsToSeasonEnd() > 0) {
        ShowTimeLeft(SecondsToSeasonEnd());
        co_await Engine::RealSeconds(1);
    }
    // Stored before the redraw: ShowPvpSeasonInfo picks its branch from this status and would
    // start another countdown if it still read as running.
    PvpDataManager::Instance().SetCurrentSeasonStatus(std::string(SeasonStatus::END));
    ShowPvpSeasonInfo();
}

void SeasonPvpPanel::FindPvpBtn() {
    auto& season = PvpDataManager::Instance();
    if (season.PvpBattleTurn() <= 0) return ScreenCover::ShowNotify("Error", "Not enought battle ticket");
    ScreenCover::EnableProcessCover(true);
    const Engine::Ref<SeasonPvpPanel> self(this);
    season.RequestFindOpponent([self](bool found) {
        // Lowered before every return below, so no outcome leaves the cover up. The toast does not
        // need the panel and is shown even if it is gone.
        ScreenCover::EnableProcessCover(false);
        if (!found) return ScreenCover::ShowToast("Opponent not found! Please try again later!");
        if (!self) return;
        self->battleRemainTxt->SetText(std::to_string(PvpDataManager::Instance().PvpBattleTurn()));
        if (auto* menu = MainMenu()) menu->OpenPvpMatchOpponentPanel();
    });
}

void SeasonPvpPanel::OpenHistory() {
    if (auto* menu = MainMenu()) menu->OpenPvpHistoryPanel();
}

void SeasonPvpPanel::OpenRanking() {
    if (auto* menu = MainMenu()) menu->OpenPvpRankingPanel();
}

}  // namespace XLQ::Entry::Arena
