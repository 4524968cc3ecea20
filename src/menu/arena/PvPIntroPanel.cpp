/*
 * Shows one of three looks picked from the season status held by PvpDataManager, and picks anew
 * each time the panel is enabled. For an ended season a one-second routine rewrites the timer
 * text, then stores the open status and runs ShowIntro again. The join button asks the data
 * manager for season info and hides this panel whatever the answer, but the main menu switches to
 * the arena only on success.
 */
#include "menu/arena/PvPIntroPanel.h"

#include <fmt/format.h>

#include <cmath>

#include "core/covers/ScreenCover.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "menu/arena/SeasonCountdown.h"
#include "menu/main/MainMenuController.h"
#include "menu/root/EntryController.h"
#include "online/arena/PvpDataManager.h"
#include "online/arena/SeasonStatus.h"

using XLQ::Online::PvpDataManager;

namespace XLQ::Entry::Arena {

void PvPIntroPanel::Describe(Engine::Fields& fields) {
    fields.Required("btnJoinSeason", btnJoinSeason).Required("txtSeasonTimeCounter", txtSeasonTimeCounter);
    fields.Action("OnClickJoinSeason", this, &PvPIntroPanel::OnClickJoinSeason);
}

void PvPIntroPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

void PvPIntroPanel::OnEnabled() {
    ShowIntro();
}

void PvPIntroPanel::ShowIntro() {
    // Both start hidden, so a status that matches no branch leaves neither on screen.
    btnJoinSeason->SetActive(false);
    txtSeasonTimeCounter->Owner().SetActive(false);
    const std::string& status = PvpDataManager::Instance().CurrentSeasonStatus();
    if (SeasonStatus::IsRunning(status)) {
        btnJoinSeason->SetActive(true);
    } else if (status == SeasonStatus::STOP) {
        txtSeasonTimeCounter->Owner().SetActive(true);
        txtSeasonTimeCounter->SetText(fmt::format(fmt::runtime(REGISTRATION_CLOSED), "\n"));
    } else if (status == SeasonStatus::END) {
        txtSeasonTimeCounter->Owner().SetActive(true);
        // Enabling the panel again must not leave two countdowns writing the same text.
        countdownRoutine.Stop();
        countdownRoutine = StartRoutine(CountDownToSeasonOpen());
    }
}

void PvPIntroPanel::ShowCountdown(double secondsLeft) {
    // Fractions round down: 90061.8 seconds left reads as 1 day, 1 hour, 1 minute and 1 second.
    const auto span = TimeSpanParts::Of(static_cast<std::int64_t>(std::floor(secondsLeft)));
    txtSeasonTimeCounter->SetText(
        fmt::format(fmt::runtime(SS_TIMER_FORMAT), "\n", span.days, span.hours, span.minutes, span.seconds));
}

Engine::Routine PvPIntroPanel::CountDownToSeasonOpen() {
    ShowCountdown(SecondsToSeasonOpen());
    co_await Engine::RealSeconds(1);
    while (SecondsToSeasonOpen() > 0) {
        ShowCountdown(SecondsToSeasonOpen());
        co_await Engine::RealSeconds(1);
    }
    // The status has to change before ShowIntro, which would otherwise take the ended branch and
    // start counting again.
    PvpDataManager::Instance().SetCurrentSeasonStatus(std::string(SeasonStatus::OPEN));
    ShowIntro();
}

void PvPIntroPanel::OnClickJoinSeason() {
    const Engine::Ref<PvPIntroPanel> self(this);
    PvpDataManager::Instance().LoadSeasonInfo([self](bool hasSeasonInfo) {
        if (!self) return;
        self->SetActive(false);
        if (!hasSeasonInfo) return ScreenCover::ShowToast("Failed to get season info");
        if (const auto root = EntryController::Instance()) root->MainMenuController().SelectMode(::ModePanel::PvP);
    });
}

}  // namespace XLQ::Entry::Arena
