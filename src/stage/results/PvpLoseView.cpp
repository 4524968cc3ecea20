/*
 * Adds the arena texts to the lost-stage panel and returns the borrowed reward slots before going
 * to the menu.
 */
#include "stage/results/PvpLoseView.h"

namespace XLQ::Gameplay {

void PvpLoseView::Describe(Engine::Fields& fields) {
    LosePanel::Describe(fields);
    texts.Describe(fields);
}

void PvpLoseView::OnMenuClicked(bool isBackToMainMenu) {
    texts.rewardAssetSlotViews.GiveBack();
    LosePanel::OnMenuClicked(isBackToMainMenu);
}

}  // namespace XLQ::Gameplay
