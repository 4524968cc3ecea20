/*
 * Adds the arena's points, rank and win streak to the won-stage panel, sharing the texts helper
 * for all but the streak.
 */
#include "stage/results/PvpVictoryView.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

namespace XLQ::Gameplay {

void PvpVictoryView::Describe(Engine::Fields& fields) {
    VictoryPanel::Describe(fields);
    texts.Describe(fields);
    fields("txtWinStreak", txtWinStreak);
}

void PvpVictoryView::ShowWinStreak(int winStreak) {
    if (txtWinStreak) txtWinStreak->SetText(std::to_string(winStreak));
}

}  // namespace XLQ::Gameplay
