#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/time/Tween.h"

namespace Engine {
class UiRect;
class UiText;
}  // namespace Engine

namespace XLQ::UI {
class AssetSlotView;
}

namespace XLQ::Entry::Arena {

class RankIconShower;

/// The end of a season, shown on the next way into the arena while its reward waits: the rank that the season
/// ended on (promoted, demoted or kept), the badge sliding aside, then the two rewards, for the rank and for the
/// place on the board. Confirming claims them from the backend and grants them only once it agreed.
class SummarySeasonPanel final : public Engine::Component {
public:
    enum class ResultState { Promoted, Demoted, Keep };

    static constexpr std::string_view PROMOTED_FORMAT = "Congratulations!\n\nYou were promoted to {0}";
    static constexpr std::string_view DEMOTED_FORMAT = "You dropped to {0}. Better luck next season ;)";
    static constexpr std::string_view KEEP_FORMAT = "You held {0}. Good luck next season ;)";
    static constexpr std::string_view BOARD_CAPTION = "Last season ranking ({0}/{1}) reward";

    void Describe(Engine::Fields& fields) override;

    void ShowSummarySeason(int oldRankId, int newRankId, int lastSeasonRanking);
    void OnConfirmClicked();
    void SetActive(bool isActive);

    ResultState State() const { return resultState; }
    int SlotCount() const { return static_cast<int>(pooledAssetSlotViews.size()); }

    /// Raised once the claim has succeeded, before the panel hides.
    Engine::Event<> evtConfirmClicked;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void ShowTittle();
    Engine::Routine DoSummarySeason();
    void ShowReward();
    void ShowNewRankingReward();
    void ShowLastSeasonRankingReward();
    UI::AssetSlotView& GetMoreAssetSlotView(Engine::SceneObject& anchor);
    void ClaimSeasonReward();
    void ReleasePool();

    Engine::Ref<Engine::UiText> tittleSummary;
    Engine::Ref<RankIconShower> rankIconShower;
    Engine::Ref<Engine::UiRect> newRankingRewardAnchor, rankBoardRewardAnchor;
    Engine::Ref<Engine::UiText> lastSeasonRankingTittle;
    Engine::Ref<Engine::SceneObject> buttonConfirm;
    std::vector<Engine::Ref<UI::AssetSlotView>> pooledAssetSlotViews;
    ResultState resultState = ResultState::Keep;
    int oldRankId = 0, newRankId = 0, lastSeasonRanking = 0;
    Engine::Tween badgeTween;
};

}  // namespace XLQ::Entry::Arena
