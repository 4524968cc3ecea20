#pragma once

#include <vector>

#include "data/resources/AssetStruct.h"

namespace XLQ::Gameplay {

class GameplayModel;

/// A result panel, shown once when the stage ends.
class IGameOverView {
public:
    virtual ~IGameOverView() = default;
    virtual void SetActive(bool isActive) = 0;
};

/// What the end of a won stage tells its panel. A panel shows what its mode has and ignores the rest.
class IVictoryView {
public:
    virtual ~IVictoryView() = default;
    virtual void SummaryMission(const GameplayModel& model) = 0;
    /// A tower floor's first-clear reward; null after a repeated clear.
    virtual void ShowReward(const std::vector<Data::AssetStruct>* reward) = 0;
    virtual void ShowPointChange(int lastPoint, int newPoint) = 0;
    virtual void ShowRankChange(int lastRank, int newRank) = 0;
    virtual void ShowWinStreak(int winStreak) = 0;
};

/// What the end of a lost stage tells its panel.
class ILoseView {
public:
    virtual ~ILoseView() = default;
    virtual void ShowPointChange(int lastPoint, int newPoint) = 0;
    virtual void ShowRankChange(int lastRank, int newRank) = 0;
    virtual void ShowReward(const std::vector<Data::AssetStruct>* reward) = 0;
};

}  // namespace XLQ::Gameplay
