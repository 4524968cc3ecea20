/*
 * Writes the arena result for both the won and the lost panel, which each hold one of these and
 * forward their calls to it. The text fields may be unset and are then skipped, while the reward
 * anchor is required.
 */
#include "stage/results/PvpResultTexts.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/UiText.h"

namespace XLQ::Gameplay {
namespace {

void Show(const Engine::Ref<Engine::UiText>& text, int value) {
    if (text) text->SetText(std::to_string(value));
}

}  // namespace

void PvpResultTexts::Describe(Engine::Fields& fields) {
    fields("txtLastPoint", txtLastPoint)("txtNewPoint", txtNewPoint)("txtLastRank", txtLastRank);
    fields("txtNewRank", txtNewRank).Required("rewardAnchor", rewardAnchor);
}

void PvpResultTexts::ShowPointChange(int lastPoint, int newPoint) const {
    Show(txtLastPoint, lastPoint);
    Show(txtNewPoint, newPoint);
}

void PvpResultTexts::ShowRankChange(int lastRank, int newRank) const {
    Show(txtLastRank, lastRank);
    Show(txtNewRank, newRank);
}

void PvpResultTexts::ShowReward(const std::vector<Data::AssetStruct>* reward) {
    // A null or empty reward borrows no slots. Past this point the anchor is used unchecked,
    // relying on Required in Describe.
    if (!reward || reward->empty()) return;
    rewardAssetSlotViews.Show(*reward, *rewardAnchor);
}

}  // namespace XLQ::Gameplay
