#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "menu/story/StoryPanel.h"

namespace Engine {
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Entry::Story {

class BtnStoryMission;
class MissionInfoView;
class MissionSelectionController;

/// The story menu: a sideways list of the chapters, and the stage page of the chosen chapter with its twelve
/// stages, its star bar and milestones, and the chosen stage's star targets beside the button that plays it.
///
/// The chosen chapter and stage live in `GameplayConfig` and the page in the menu's memory, so the menu comes back to
/// where the player left it. Chapter and stage ids count from 1.
class StoryModeController final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    static StoryPanel CurrentPanel();
    static void SetCurrentPanel(StoryPanel value);

    /// Shows the panel on its remembered page. The mode switch has set the game mode and pushed its close action.
    void OpenCurrentPanel();
    void SelectChapter(int chapterId);
    /// Chooses a stage of the open chapter; `button` is its button when a press chose it.
    void SelectMission(int missionId, BtnStoryMission* button = nullptr);
    void BackToChapterSelectionPanel();

    static bool IsChapterAvaileble(int chapterId);
    static bool IsStageAvaiable(int stageId);
    static MissionStatus GetStageStatus(int stageId);
    /// The first stage of the open chapter that is not passed yet; 12 when all are.
    static int TheHighestMissionId();

    /// The intro movie has ended: stage 1-1 starts at once, and the menu will come back to its page.
    void OnFinishStoryVideo();
    void SetActive(bool isActive);

    MissionInfoView& MissionInfo() { return *missionInfoView; }
    MissionSelectionController& MissionPanel() { return *missionPanel; }
    /// The button of that stage, from 1.
    BtnStoryMission* MissionButton(int stageId) const;
    BtnStoryMission* LastSelectedMissionButton() const;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnFrame(float dt) override;

    void ShowMissionPage();
    /// The chapter's number and title over its stages.
    void ShowChapterHeading(int chapterId);
    /// Spreads the chapter cards so that the first and the last can each stand in the middle of the view.
    void LayOutChapterList();

    Engine::Ref<Engine::SceneObject> chapterSelectionPanel, missionSelectionPanel;
    Engine::Ref<MissionSelectionController> missionPanel;
    Engine::Ref<Engine::UiText> SelectedChapterText, chapterTittle;
    Engine::Ref<MissionInfoView> missionInfoView;
    Engine::Ref<Engine::UiRect> chapterScrollContent, missionSelectList;
    Engine::Vec2 chapterElementSize{320, 440};
    Engine::Ref<BtnStoryMission> lastSelectedMissionBtn;
    float laidOutForWidth = 0;
};

}  // namespace XLQ::Entry::Story
