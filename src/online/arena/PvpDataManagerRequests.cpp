/*
 * Sends the season client's requests to the backend and routes each reply to the matching handler
 * of the same manager. Callbacks travel in two ways: the season check and the season info keep
 * theirs in a member, while the other loads carry theirs inside the reply lambda. The last
 * function makes no request and works on the board already held.
 */
#include <nlohmann/json.hpp>

#include "engine/platform/Log.h"
#include "online/XLQServer.h"
#include "online/arena/ArenaAccount.h"
#include "online/arena/PvpDataManager.h"

// The requests of the season client. The manager lives for the run, as the backend client does, so its replies
// may always reach it.

namespace XLQ::Online {

// The callback is stored before the request goes out, so the handler finds it however soon the
// reply comes.
void PvpDataManager::CheckJoinSeason(std::function<void()> onCheckSeasonComplete) {
    callbackCheckSeason = std::move(onCheckSeasonComplete);
    XLQServer::Instance().CheckJoinSeason([this](const nlohmann::json& data) { OnCheckSeasonCompleted(data); });
}

void PvpDataManager::LoadSeasonInfo(LoadCallback onLoadCompleted) {
    callbackLoadComplete = std::move(onLoadCompleted);
    XLQServer::Instance().GetSeasonInfo([this](const nlohmann::json& data) { OnGetSeasonInfo(data); });
}

// `done` belongs to this one request, so two overlapping loads each answer their own caller.
void PvpDataManager::LoadLeaderboard(std::function<void()> onLoadCompleted) {
    XLQServer::Instance().GetLeaderBoard(
        [this, done = std::move(onLoadCompleted)](const nlohmann::json& data) { OnGetLeaderboard(data, done); });
}

void PvpDataManager::RequestClaimSeasonReward(LoadCallback onClaimed) {
    XLQServer::Instance().SendGetRewarded(
        [this, done = std::move(onClaimed)](const nlohmann::json& data) { OnClaimSeasonReward(data, done); });
}

void PvpDataManager::RequestFindOpponent(LoadCallback callbackFindComplete) {
    XLQServer::Instance().FindCompetitorHeroAttribute(
        [this, done = std::move(callbackFindComplete)](const nlohmann::json& data) { OnFindOpponent(data, done); });
}

// The reply is only logged and changes nothing here; a reply without "message" logs an empty text.
void PvpDataManager::PushClientAttributeSetToServer(const HeroAttributeSet& set) {
    XLQServer::Instance().SaveMyHeroAttribute(set, [](const nlohmann::json& data) {
        Engine::Log::Info("Save Hero Attribute: {}", data.value("message", ""));
    });
}

int PvpDataManager::LocalUpdateNewPlayerRank(int scoreChange) {
    const auto account = SignedInAccount();
    return account ? LocalUpdateNewPlayerRank(scoreChange, account->id, account->rank)
                   : LocalUpdateNewPlayerRank(scoreChange, "", 0);
}

}  // namespace XLQ::Online
