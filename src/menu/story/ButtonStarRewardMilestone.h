#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry::Story {

/// One star milestone of a chapter: the stars it needs, and whether its reward waits or was claimed. The milestone
/// buttons are siblings after one other child, so a button's milestone index is its sibling index minus 1.
class ButtonStarRewardMilestone final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void ShowStarMilestone(int starMilestone);
    void SetAsNotAvailable();
    void SetAsClaimed();
    void SetAsAvailable();
    /// The button calls `listener` with its milestone index, and nothing else.
    void InitListener(std::function<void(int)> listener);

private:
    Engine::Ref<Engine::UiText> txtMilestone;
    Engine::Ref<Engine::SceneObject> tickClaimed, availableMark;
};

}  // namespace XLQ::Entry::Story
