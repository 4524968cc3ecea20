#pragma once

#include <string>

#include "data/quests/QuestId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace Engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::Data::Quest {
class QuestConfig;
}

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Quest {

/// One row of the quest panel: the quest's name, its progress toward the next step, that step's reward, and a claim
/// button while a step is ready. The panel fills it and hears its claims through `onClaimQuestReward`.
class QuestSlotView final : public Engine::Component {
public:
    static constexpr std::string_view CONTENT_FORMAT = "{0} ({1}/{2})";
    /// Followed by the quest's number.
    static constexpr std::string_view QUEST_ICON = "icons/quests/quest";

    void Describe(Engine::Fields& fields) override;

    /// Names the quest and shows the reward of its step `targetIndex`, clamped to the steps.
    void ShowQuestInfo(const Data::Quest::QuestConfig& config, int targetIndex);
    /// Shows the reward of step `targetIndex`, so that the icon follows the step that is claimed next.
    void ShowReward(const Data::Quest::QuestConfig& config, int targetIndex);
    /// `process` toward `target`; `isComplete` when every step has been claimed.
    void UpdateProcessContent(const std::string& content, int process, int target, bool isComplete);

    /// The claim button's action.
    void OnAcquireReward();

    Data::Quest::QuestId QuestId() const { return questId; }
    UI::AssetSlotView* AssetSlot() const { return assetSlotView.Get(); }
    Engine::UiRect& RectTrans();

    Engine::Event<QuestSlotView&> onClaimQuestReward;

private:
    Data::Quest::QuestId questId{};
    Engine::Ref<Engine::UiText> txtQuestName, txtQuestContent;
    Engine::Ref<Engine::SceneObject> btnClaim, completeHighlight, inProcess;
    Engine::Ref<Engine::SceneObject> rewardAnchor;
    Engine::Ref<UI::AssetSlotView> assetSlotView;
    Engine::Ref<Engine::UiRect> rectTrans;
    Engine::Ref<Engine::UiImage> imgQuestIcon;  ///< Optional.
};

}  // namespace XLQ::Entry::Quest
