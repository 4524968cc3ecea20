#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Story {

class ButtonStarRewardMilestone;

/// The stage page of the story menu: the chapter's picture, slowly drifting while the page shows, the chapter's star
/// bar and its four milestone rewards, which it hands out.
class MissionSelectionController final : public Engine::Component {
public:
    /// The picture of a chapter is the sprite of this name followed by the chapter's number.
    static constexpr std::string_view CHAPTER_BACKGROUND = "chapters/ChapterBack";

    void Describe(Engine::Fields& fields) override;

    void UpdateChapterBackground(int chapterId);
    void PresentStarMilestoneReward();
    /// The bar grows with the chapter's stars, to `processBarWidth` at all 36.
    void PresentProcessBar();
    /// A milestone's button was pressed: claims its reward, or shows it when it is not yet earned.
    void ButtonEvent(int buttonIndex);
    void SetActive(bool isActive);

    float ProcessBarWidth() const;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    Engine::Ref<Engine::UiImage> imageChapter;
    std::vector<Engine::Ref<ButtonStarRewardMilestone>> listButtonStarRewardMilestones;
    Engine::Ref<Engine::UiRect> processBar;
    Engine::Ref<Engine::UiText> txtChapterPoint;  ///< The chapter's stars in words; may be left out.
    float processBarWidth = 950;
    Engine::Tween backgroundTween;
};

}  // namespace XLQ::Entry::Story
