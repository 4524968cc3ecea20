#pragma once

#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "menu/story/StoryPanel.h"

namespace Engine {
class UiImage;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Story {

/// A stage's button on the stage page: its number, its stars, and whether it is open, locked or chosen. Its stage
/// is its place among its siblings, from 1. It looks again at the records each time it is shown.
class BtnStoryMission final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int StageId() const { return stageId; }
    int StagePoint() const { return stagePoint; }
    MissionStatus Status() const { return status; }

    /// Throws `std::logic_error` for a value outside `MissionStatus`.
    void UpdateButtonView(MissionStatus value);
    void DisplayButton(MissionStatus value) { UpdateButtonView(value); }
    /// Shows as many stars as the stage has won.
    void ShowStagePoint(const UpdateMissionPointButtonEvent& = {});
    void OnButtonClicked();
    void EnableLocker(bool isEnable);
    void DisplayButtonName();

private:
    void OnCreated() override;
    void OnEnabled() override;

    Engine::Ref<Engine::UiText> displayText;
    Engine::Ref<Engine::UiImage> buttonImage;
    Engine::Sprite selectSprite, availableSprite, lockSprite, bossSprite;
    Engine::Ref<Engine::SceneObject> locker;  ///< May be left out.
    std::vector<Engine::Ref<Engine::SceneObject>> stagePoints;
    int stageId = 1;
    int stagePoint = 0;
    MissionStatus status = MissionStatus::None;
};

}  // namespace XLQ::Entry::Story
