/*
 * Loads the season's board behind the process cover each time the panel is enabled, then draws one
 * row per entry. Rows are made from the template on first need and kept in listLeaderboardItem by
 * index, so later boards reuse them and hide the surplus. The data manager holds the board itself;
 * ShowLeaderboardData reads it from there, so it has to run after the load.
 */
#include "menu/arena/RankLeaderBoardUI.h"

#include "core/covers/ScreenCover.h"
#include "engine/content/Fields.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UiText.h"
#include "online/arena/ArenaAccount.h"
#include "online/arena/PvpDataManager.h"

using XLQ::Online::PvpDataManager;

namespace XLQ::Entry::Arena {

void RankElement::Describe(Engine::Fields& fields) {
    fields.Required("txtRankNumber", txtRankNumber).Required("txtName", txtName).Required("txtScore", txtScore);
    fields.Required("txtUpLevelNextSeason", txtUpLevelNextSeason).Required("selected", selected);
}

void RankElement::InitElement(const std::string& rankNumber, const std::string& name, const std::string& score,
                              bool isUpLevelNextSeason, bool isMe) {
    txtRankNumber->SetText(rankNumber);
    txtName->SetText(name);
    txtScore->SetText(score);
    txtUpLevelNextSeason->SetActive(isUpLevelNextSeason);
    selected->SetActive(isMe);
}

// The active flag set by InitElement is the only record of this; no separate bool is kept.
bool RankElement::IsMe() const {
    return selected->IsActiveSelf();
}

bool RankElement::IsUpLevelNextSeason() const {
    return txtUpLevelNextSeason->IsActiveSelf();
}

void RankLeaderBoardUI::Describe(Engine::Fields& fields) {
    fields.Required("rankElementTemplate", rankElementTemplate).Required("content", content)("emptyNote", emptyNote);
}

void RankLeaderBoardUI::OnEnabled() {
    ScreenCover::EnableProcessCover(true);
    const Engine::Ref<RankLeaderBoardUI> self(this);
    PvpDataManager::Instance().LoadLeaderboard([self] {
        // The cover comes down before the handle is tested, so it does not stay up when the panel
        // is gone by the time the reply arrives.
        ScreenCover::EnableProcessCover(false);
        if (self) self->ShowLeaderboardData();
    });
}

RankElement& RankLeaderBoardUI::GetLeaderboardItemByIndex(int index) {
    if (index < std::ssize(listLeaderboardItem) && listLeaderboardItem[index]) return *listLeaderboardItem[index];
    const auto row = rankElementTemplate.Instantiate(content);
    row->SetAsLastSibling();
    const auto element = row->GetComponent<RankElement>();
    if (!element) throw std::logic_error("The leaderboard's row template lacks its RankElement");
    // The list only grows here. With 3 slots, index 5 resizes it to 6 and leaves slots 3 and 4
    // empty, which is why readers of the list test each entry for null.
    listLeaderboardItem.resize(std::max<std::size_t>(listLeaderboardItem.size(), index + 1));
    listLeaderboardItem[index] = element;
    return *element;
}

void RankLeaderBoardUI::ShowLeaderboardData() {
    const auto& board = PvpDataManager::Instance().LeaderBoard();
    const auto account = Online::SignedInAccount();
    for (int i = 0; i < std::ssize(board); ++i) {
        const auto& entry = board[i];
        auto& row = GetLeaderboardItemByIndex(i);
        row.Owner().SetActive(true);
        // Names are the players' own and need not be unique; the account id is.
        const bool isMe = account && !account->id.empty() && entry.id == account->id;
        // Index 9 is shown as place 10 and still goes up; index 10, place 11, does not.
        row.InitElement(std::to_string(i + 1), entry.name, std::to_string(entry.score), i < PROMOTED_PLACES, isMe);
    }
    // Rows left over from a longer board would show stale places.
    for (int i = std::ssize(board); i < std::ssize(listLeaderboardItem); ++i)
        if (listLeaderboardItem[i]) listLeaderboardItem[i]->Owner().SetActive(false);
    if (emptyNote) emptyNote->SetActive(board.empty());
}

std::vector<Engine::Ref<RankElement>> RankLeaderBoardUI::ShownRows() const {
    std::vector<Engine::Ref<RankElement>> shown;
    for (const auto& row : listLeaderboardItem)
        if (row && row->Owner().IsActiveSelf()) shown.push_back(row);
    return shown;
}

}  // namespace XLQ::Entry::Arena
