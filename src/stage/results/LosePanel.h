#pragma once

#include "engine/scene/Component.h"
#include "stage/results/GameOverViews.h"

namespace XLQ::Gameplay {

/// The panel of a lost stage, and the base of the arena's. As it opens it empties the back-key stack; its buttons
/// go back a stage, try again or leave for the menu. The stage plays the sound of the loss.
class LosePanel : public Engine::Component, public IGameOverView, public ILoseView {
public:
    void Describe(Engine::Fields& fields) override;

    void SetActive(bool isActive) override;
    void ShowPointChange(int, int) override {}
    void ShowRankChange(int, int) override {}
    void ShowReward(const std::vector<Data::AssetStruct>*) override {}

    // The buttons.
    virtual void OnPlayLastClicked();
    virtual void OnMenuClicked(bool isBackToMainMenu);
    virtual void OnRetryClicked();

protected:
    void OnEnabled() override;
};

}  // namespace XLQ::Gameplay
