#pragma once

#include <vector>

#include "data/story/MissionTarget.h"
#include "engine/scene/Component.h"

namespace Engine {
class UiText;
}

namespace XLQ::Entry::Story {

/// The box beside the stage page that names the chosen stage and lists the targets that earn its stars, with the
/// button that plays it.
class MissionInfoView final : public Engine::Component {
public:
    /// One line of the box: shown only for a stage that has such a target.
    struct TargetView {
        void Describe(Engine::Fields& fields);

        Engine::Ref<Engine::SceneObject> view;
        Engine::Ref<Engine::UiText> text;
    };

    void Describe(Engine::Fields& fields) override;

    void ShowMissionInfo(int chapterId, int levelId);
    /// Throws `std::out_of_range` for a target type that the box does not know.
    void UpdateMissionInfoView(const std::vector<XLQ::Story::MissionTarget>& missionData);
    void HideAllMissionView();
    /// Plays the chosen stage: the loading cover, and "Gameplay" after it.
    void StartMission();
    void EnableView(bool isEnable);

private:
    Engine::Ref<Engine::UiText> missionName;
    TargetView timeView, soulView, tokenView, killView;
};

}  // namespace XLQ::Entry::Story
