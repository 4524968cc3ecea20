#pragma once

#include "engine/scene/Component.h"
#include "stage/results/GameOverViews.h"

namespace Engine {
class AudioSource;
}

namespace XLQ::Gameplay {

class GameplayController;

/// The base of the panels of a won stage. As it opens it empties the back-key stack, so that the back key does
/// nothing on a result, lets its mode fill it, and plays its sound. It also holds the rewarded video that doubles the
/// stage's loot, which the story's panel offers.
class VictoryPanel : public Engine::Component, public IGameOverView, public IVictoryView {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive) override;
    void SummaryMission(const GameplayModel&) override {}
    void ShowReward(const std::vector<Data::AssetStruct>*) override {}
    void ShowPointChange(int, int) override {}
    void ShowRankChange(int, int) override {}
    void ShowWinStreak(int) override {}

    // The buttons.
    void OnNextClicked();
    void OnMenuClicked(bool isBackToMainMenu);
    void OnRetryClicked();
    virtual void OnClickVideoReward();
    /// The video was watched: every stack of the loot is doubled, and the added half is granted and saved.
    virtual void OnFinishVideoReward();
    virtual void OnSkipVideoReward();
    virtual void OnFailVideoReward();

protected:
    void OnEnabled() override;
    /// The mode's own opening, before the sound.
    virtual void OnShown() {}
    /// Hands back what the panel borrowed before the stage is left.
    virtual void OnLeaving() {}
    static GameplayController& Controller();
    static GameplayModel& Model();

private:
    Engine::Ref<Engine::AudioSource> sfxImpactClear;
};

}  // namespace XLQ::Gameplay
