/*
 * Plays the end-of-season screen and hands out its two rewards. `ShowSummarySeason` stores the
 * ranks and the board place, then starts a routine that slides the badge aside, brings up the
 * confirm button and fills the reward slots. The same stored numbers decide the icons shown and
 * the later grant, which waits for the backend's yes. Input is switched off while the routine
 * plays, and slots borrowed from the shared pool go back when the panel is disabled or shown anew.
 */
#include "menu/arena/SummarySeasonPanel.h"

#include <fmt/format.h>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/DontDestroyObjectItem.h"
#include "core/covers/ScreenCover.h"
#include "core/input/GameEventSysten.h"
#include "core/pooling/ObjectPooler.h"
#include "core/widgets/AssetSlotView.h"
#include "data/DataManager.h"
#include "data/resources/PlayerResourceManager.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "menu/arena/RankIconShower.h"
#include "online/arena/PvpDataManager.h"
#include "online/arena/PvpRankingConfig.h"

using XLQ::Online::PvpDataManager;
using XLQ::Online::PvpRankingConfig;

namespace XLQ::Entry::Arena {
namespace {

// The badge rests at (0, -50) for 2 seconds, then takes half a second to reach (-391, -50); its
// height does not change.
constexpr float BADGE_WAIT = 2, BADGE_SLIDE = 0.5f, BADGE_ASIDE_X = -391;
const Engine::Vec2 BADGE_START{0, -50};

const PvpRankingConfig& Ranks() {
    return *ConfigAssetRegistry::PvpRankingConfig();
}

/// A reward group is the anchor's parent.
void ShowGroupOf(Engine::UiRect& anchor, bool isShown) {
    if (const auto group = anchor.Owner().Parent()) group->SetActive(isShown);
}

}  // namespace

void SummarySeasonPanel::Describe(Engine::Fields& fields) {
    fields.Required("tittleSummary", tittleSummary).Required("rankIconShower", rankIconShower);
    fields.Required("newRankingRewardAnchor", newRankingRewardAnchor);
    fields.Required("rankBoardRewardAnchor", rankBoardRewardAnchor);
    fields.Required("lastSeasonRankingTittle", lastSeasonRankingTittle).Required("buttonConfirm", buttonConfirm);
    fields.Action("OnConfirmClicked", this, &SummarySeasonPanel::OnConfirmClicked);
}

void SummarySeasonPanel::SetActive(bool isActive) {
    Owner().SetActive(isActive);
}

// `ShowSummarySeason` does not hide these itself, so a fresh showing relies on this hook to start
// without rewards or a confirm button.
void SummarySeasonPanel::OnEnabled() {
    ShowGroupOf(*newRankingRewardAnchor, false);
    ShowGroupOf(*rankBoardRewardAnchor, false);
    buttonConfirm->SetActive(false);
}

void SummarySeasonPanel::OnDisabled() {
    ReleasePool();
    // Hidden in the middle of its animation, the panel must not leave the menu deaf.
    badgeTween.Kill();
    GameEventSysten::SetEnable(true);
}

// The ids are stored first because the title, the reward icons and the claim read them from the
// members, not from parameters. Slots of an earlier showing go back to the pool before new ones
// are borrowed.
void SummarySeasonPanel::ShowSummarySeason(int oldRank, int newRank, int lastRanking) {
    oldRankId = oldRank;
    newRankId = newRank;
    lastSeasonRanking = lastRanking;
    ReleasePool();
    // A larger id is a higher rank: 3 to 5 is Promoted, 5 to 3 is Demoted, 4 to 4 is Keep. This
    // must be settled before `ShowTittle`, which picks its text by it.
    resultState = oldRankId == newRankId  ? ResultState::Keep
                  : oldRankId > newRankId ? ResultState::Demoted
                                          : ResultState::Promoted;
    ShowTittle();
    rankIconShower->ShowRankIcon(newRankId);
    StartRoutine(DoSummarySeason());
}

void SummarySeasonPanel::ShowTittle() {
    const auto format = resultState == ResultState::Promoted  ? PROMOTED_FORMAT
                        : resultState == ResultState::Demoted ? DEMOTED_FORMAT
                                                              : KEEP_FORMAT;
    // The format is chosen while running, so `fmt::runtime` is needed to pass it; the price is
    // that a bad placeholder shows up as an exception, not as a compile error.
    tittleSummary->SetText(fmt::format(fmt::runtime(format), PvpRankingConfig::GetFullRankName(newRankId)));
}

Engine::Routine SummarySeasonPanel::DoSummarySeason() {
    const auto badge = rankIconShower->GetComponent<Engine::UiRect>();
    badge->SetAnchoredPosition(BADGE_START);
    // Input stays off for at least 2 + 0.5 seconds, until the last line of this routine. If the
    // panel is hidden before that, `OnDisabled` switches it on again.
    GameEventSysten::SetEnable(false);
    co_await Engine::RealSeconds(BADGE_WAIT);
    // The tween's completion callback writes to this local by reference, so the tween must not run
    // on after the routine is gone; `OnDisabled` kills it for that reason too.
    bool arrived = false;
    const Engine::Vec2 aside{BADGE_ASIDE_X, BADGE_START.y};
    badgeTween = Engine::Tween::Value(*this, BADGE_START, aside, BADGE_SLIDE,
                                      [badge](Engine::Vec2 at) {
                                          if (badge) badge->SetAnchoredPosition(at);
                                      })
                     .InRealTime()
                     .OnComplete([&arrived] { arrived = true; });
    co_await Engine::Until([&arrived] { return arrived; });
    buttonConfirm->SetActive(true);
    ShowReward();
    GameEventSysten::SetEnable(true);
}

void SummarySeasonPanel::ShowReward() {
    lastSeasonRankingTittle->SetText(
        fmt::format(fmt::runtime(BOARD_CAPTION), lastSeasonRanking, PvpRankingConfig::BOARD_PLACES));
    ShowNewRankingReward();
    ShowLastSeasonRankingReward();
}

void SummarySeasonPanel::ShowNewRankingReward() {
    ShowGroupOf(*newRankingRewardAnchor, true);
    GetMoreAssetSlotView(newRankingRewardAnchor->Owner())
        .ShowAssetIcon(Ranks().GetPvpNewRankingReward(newRankId), false);
}

// This reward goes by the old rank and the place on the board, while the other one goes by the new
// rank. `ClaimSeasonReward` repeats both lookups, so a change to the arguments here must be made
// there as well, or the player is granted something other than what was shown.
void SummarySeasonPanel::ShowLastSeasonRankingReward() {
    ShowGroupOf(*rankBoardRewardAnchor, true);
    GetMoreAssetSlotView(rankBoardRewardAnchor->Owner())
        .ShowAssetIcon(Ranks().GetPvpLatSeasonRankingReward(oldRankId, lastSeasonRanking), false);
}

UI::AssetSlotView& SummarySeasonPanel::GetMoreAssetSlotView(Engine::SceneObject& anchor) {
    const auto slot = ConfigAssetRegistry::DontDestroyObjectItem()->GetAssetSlotItem();
    const auto view = slot->GetComponent<UI::AssetSlotView>();
    // The pool lends its slots to every screen: another screen's click or highlight does not belong here.
    view->OnClickCallBack = nullptr;
    view->EnableHighlight(false);
    view->Init(anchor, true);
    // Remembering the view is what lets `ReleasePool` give it back; a slot missing from this list
    // would stay out of the pool.
    pooledAssetSlotViews.push_back(view);
    view->SetActive(true);
    return *view;
}

void SummarySeasonPanel::OnConfirmClicked() {
    // The answer may come after the panel has been destroyed, so the callback holds a `Ref` and
    // tests it before touching anything.
    const Engine::Ref<SummarySeasonPanel> self(this);
    PvpDataManager::Instance().RequestClaimSeasonReward([self](bool claimed) {
        if (!self) return;
        // A refusal leaves the panel open with its button, so the player can press again, and
        // nothing is granted.
        if (!claimed) return ScreenCover::ShowNotify("Error", "Could not claim the season's reward. Please try again.");
        self->evtConfirmClicked.Raise();
        self->SetActive(false);
        // Hiding the panel has already returned the slots, but the ranks and the place are still
        // in the members, so the rewards can be looked up here.
        self->ClaimSeasonReward();
    });
}

void SummarySeasonPanel::ClaimSeasonReward() {
    auto& resources = Data::DataManager::Instance().PlayerResourceManager();
    resources.GainAsset(Ranks().GetPvpNewRankingReward(newRankId), true, true);
    resources.GainAsset(Ranks().GetPvpLatSeasonRankingReward(oldRankId, lastSeasonRanking), true, true);
}

void SummarySeasonPanel::ReleasePool() {
    // A slot that no longer exists is skipped. The list is emptied afterwards, so a second call
    // has nothing left to return twice.
    for (const auto& slot : pooledAssetSlotViews)
        if (slot) Common::Pooling::ObjectPooler::Instance().PushDontDestroyObjectItem(slot->Owner());
    pooledAssetSlotViews.clear();
}

}  // namespace XLQ::Entry::Arena
