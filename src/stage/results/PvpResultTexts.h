#pragma once

#include "engine/scene/Ref.h"
#include "stage/results/ResultSlots.h"

namespace Engine {
class Fields;
class UiText;
}  // namespace Engine

namespace XLQ::Gameplay {

/// What both arena panels show: the points and the rank before and after, and the battle's reward.
struct PvpResultTexts {
    void Describe(Engine::Fields& fields);

    void ShowPointChange(int lastPoint, int newPoint) const;
    void ShowRankChange(int lastRank, int newRank) const;
    void ShowReward(const std::vector<Data::AssetStruct>* reward);

    Engine::Ref<Engine::UiText> txtLastPoint, txtNewPoint, txtLastRank, txtNewRank;
    Engine::Ref<Engine::SceneObject> rewardAnchor;
    ResultSlots rewardAssetSlotViews;
};

}  // namespace XLQ::Gameplay
