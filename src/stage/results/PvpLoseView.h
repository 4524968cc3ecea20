#pragma once

#include "stage/results/LosePanel.h"
#include "stage/results/PvpResultTexts.h"

namespace XLQ::Gameplay {

/// The panel of a lost arena match: the points and rank it cost, and the consolation reward.
class PvpLoseView final : public LosePanel {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowPointChange(int lastPoint, int newPoint) override { texts.ShowPointChange(lastPoint, newPoint); }
    void ShowRankChange(int lastRank, int newRank) override { texts.ShowRankChange(lastRank, newRank); }
    void ShowReward(const std::vector<Data::AssetStruct>* reward) override { texts.ShowReward(reward); }
    void OnMenuClicked(bool isBackToMainMenu) override;

private:
    PvpResultTexts texts;
};

}  // namespace XLQ::Gameplay
