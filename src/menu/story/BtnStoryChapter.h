#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Story {

/// A chapter's card in the sideways list: its picture, number, title and stars, or a lock while it is closed. Its
/// chapter is its place among its siblings, from 1. It grows as it nears the middle of the view.
class BtnStoryChapter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int GetChapterId() const { return chapterId; }
    void DisplayButton(bool isAvailable);
    void ShowChapterPoint();
    void OnButtonClicked();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame(float dt) override;

    Engine::Ref<Engine::UiText> displayText, txtChapterPoint;
    Engine::Ref<Engine::UiText> txtTitle;  ///< May be left out.
    Engine::Ref<Engine::UiImage> buttonImage;
    Engine::Ref<Engine::SceneObject> locker;
    /// Pixels from the middle of the view at which the card stops shrinking, and its size at the middle.
    float maxDeltaScale = 250;
    float maxScale = 1.25f;
    int chapterId = 1;
    bool available = false;
};

}  // namespace XLQ::Entry::Story
