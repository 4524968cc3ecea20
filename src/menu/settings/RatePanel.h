#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Slider;
class UiGroup;
}  // namespace Engine

namespace XLQ::Entry::Settings {

/// The rating prompt: five stars on a slider and a vote. Five stars lead to the store page. Any answer but "later"
/// stops the prompt for good.
class RatePanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Opens the game's store page, when the build has one.
    static void OpenStoreLink();

    void RateGame();
    void GoRate();
    void Later();
    void Decline();
    void SetActive(bool isActive);

    int Point() const { return point; }
    /// Dims the vote and lets taps through it while nothing is chosen.
    void SetPoint(int value);

private:
    void OnEnabled() override;

    std::vector<Engine::Ref<Engine::SceneObject>> points;  ///< The lit look of each star.
    Engine::Ref<Engine::UiGroup> buttonVote;
    Engine::Ref<Engine::Slider> slider;
    int point = 0;
};

}  // namespace XLQ::Entry::Settings
