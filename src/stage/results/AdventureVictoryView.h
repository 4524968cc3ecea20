#pragma once

#include <vector>

#include "engine/time/Routine.h"
#include "stage/results/VictoryPanel.h"

namespace XLQ::Gameplay {

class KillView;
class LootItemsView;
class SoulView;
class TimeView;
class TokenView;

/// The panel of a won story stage: its stars light one by one, the mission lines list the met targets first, and
/// the loot picked up shows below them. Until the player has passed the third stage the next stage's button pulses.
class AdventureVictoryView final : public VictoryPanel {
public:
    void Describe(Engine::Fields& fields) override;

    void SummaryMission(const GameplayModel& model) override;
    void OnFinishVideoReward() override;
    void OnSkipVideoReward() override;
    void OnFailVideoReward() override;

private:
    static constexpr float FIRST_STAR_DELAY = 1.2f;
    static constexpr float STAR_INTERVAL = 0.5f;

    void OnShown() override;
    Engine::Routine ShowStars(int stars);
    void ShowVideoButtonIfReady();

    /// The lit star of each slot, hidden until its turn.
    std::vector<Engine::Ref<Engine::SceneObject>> skeletonSummaryMissionPoint;
    Engine::Ref<TokenView> tokenView;
    Engine::Ref<SoulView> soulView;
    Engine::Ref<KillView> killsView;
    Engine::Ref<TimeView> timeView;
    Engine::Ref<LootItemsView> lootItemsView;
    Engine::Ref<Engine::SceneObject> btnVideoReward, storyVictoryView, navigationStory, btnNextLevel, notifyDot;
};

}  // namespace XLQ::Gameplay
