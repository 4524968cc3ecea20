#pragma once

#include "stage/results/PvpResultTexts.h"
#include "stage/results/VictoryPanel.h"

namespace Engine {
class UiText;
}

namespace XLQ::Gameplay {

/// The panel of a won arena match: points, rank and win streak, and the battle's reward. No loot.
class PvpVictoryView final : public VictoryPanel {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowPointChange(int lastPoint, int newPoint) override { texts.ShowPointChange(lastPoint, newPoint); }
    void ShowRankChange(int lastRank, int newRank) override { texts.ShowRankChange(lastRank, newRank); }
    void ShowReward(const std::vector<Data::AssetStruct>* reward) override { texts.ShowReward(reward); }
    void ShowWinStreak(int winStreak) override;

private:
    void OnLeaving() override { texts.rewardAssetSlotViews.GiveBack(); }

    PvpResultTexts texts;
    Engine::Ref<Engine::UiText> txtWinStreak;
};

}  // namespace XLQ::Gameplay
