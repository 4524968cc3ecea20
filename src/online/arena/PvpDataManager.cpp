/*
 * Keeps the arena's state on the client: season, pending reward, score, leaderboard and opponent.
 * The reply handlers take the answers that XLQServer builds, test "result" before they read
 * further, and tell the waiting caller when the state is in place. Server time is one received
 * value plus the time elapsed since. An opponent reaches the gameplay config only after
 * CheckOpponentLoadout has found no problem.
 */
#include "online/arena/PvpDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "core/config/ConfigAssetRegistry.h"
#include "core/config/GameplayConfig.h"
#include "core/covers/ScreenCover.h"
#include "data/DataManager.h"
#include "data/resources/Amounts.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Log.h"
#include "engine/scene/System.h"
#include "engine/time/Time.h"
#include "online/arena/OpponentLoadoutCheck.h"
#include "online/arena/SeasonStatus.h"

namespace XLQ::Online {
namespace {

// Ties the manager's lifetime to an engine system; Instance hands out a reference into it.
struct Holder final : Engine::System {
    PvpDataManager manager;
};

bool IsTrue(const nlohmann::json& data, const char* name) {
    const auto found = data.find(name);
    // Looking up a name in a value that is no object finds nothing, so an unexpected answer simply
    // counts as false.
    return found != data.end() && found->is_boolean() && found->get<bool>();
}

bool Has(const nlohmann::json& data, const char* name) {
    // Null counts as absent, because XLQServer writes null for members it could not read.
    return data.is_object() && data.contains(name) && !data.at(name).is_null();
}

std::int64_t Int64Of(const nlohmann::json& value, std::int64_t otherwise) {
    if (value.is_number_integer()) return value.get<std::int64_t>();
    // Fractions are cut toward zero: 12.9 becomes 12.
    if (value.is_number_float()) return static_cast<std::int64_t>(value.get<double>());
    return otherwise;
}

int IntOf(const nlohmann::json& data, const char* name, int otherwise) {
    if (!Has(data, name)) return otherwise;
    const auto value = Int64Of(data.at(name), otherwise);
    // A number outside the range of int gives the fallback, not a cut value.
    return std::in_range<int>(value) ? static_cast<int>(value) : otherwise;
}

std::string TextOf(const nlohmann::json& data, const char* name) {
    if (!Has(data, name)) return {};
    const auto& value = data.at(name);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<std::int64_t> ParseMilliseconds(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number. Parsing stops at the first character that does not fit,
    // so "12a" ends early and is refused.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

}  // namespace

PvpDataManager& PvpDataManager::Instance() {
    return Engine::GetSystem<Holder>().manager;
}

std::int64_t PvpDataManager::CurrentServerTime() const {
    // A negative value means that no server time is known; the device's UTC clock stands in.
    if (serverTime < 0) {
        const auto now = Engine::Clock::UtcNow().time_since_epoch();
        return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    }
    // A time of 1000000 received 2.5 seconds ago gives 1002500. A negative difference counts as 0,
    // so the result never falls below the received time.
    const double elapsed = std::max(0.0, Engine::Time::RealNow() - serverTimeReceivedAt);
    return serverTime + static_cast<std::int64_t>(elapsed * 1000);
}

void PvpDataManager::SetServerTime(std::int64_t milliseconds) {
    serverTime = milliseconds;
    // Both fields must change together, since the elapsed time is counted from this moment.
    serverTimeReceivedAt = Engine::Time::RealNow();
}

void PvpDataManager::ReadSeasonTime(const nlohmann::json& time) {
    if (!time.is_string()) return;
    const std::string text = time.get<std::string>();
    const auto colon = text.find(':');
    // Exactly two parts, or the times stay as they were.
    if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return;
    // The text has the form "start:end" in milliseconds. Both halves are parsed before either is
    // stored, so a bad end cannot leave a new start beside an old end.
    const auto start = ParseMilliseconds(std::string_view(text).substr(0, colon));
    const auto end = ParseMilliseconds(std::string_view(text).substr(colon + 1));
    if (!start || !end) return;
    ssTimeStart = *start;
    ssTimeEnd = *end;
}

void PvpDataManager::OnCheckSeasonCompleted(const nlohmann::json& data) {
    // Old values are cleared first, so an answer that fails or lacks a member does not leave the
    // last server time or flags standing.
    serverTime = -1;
    hasSeasonReward = isClientOutDate = hasJoinedCurrentSeason = false;
    if (!IsTrue(data, "result")) {
        ScreenCover::ShowToast("Failed to Get season info");
    } else {
        isClientOutDate = IsTrue(data, "outdate");
        // For an outdated client nothing more is read; the season's status and times stay as they
        // were.
        if (!isClientOutDate) {
            if (Has(data, "current") && Has(data, "state") && Has(data, "time")) {
                hasJoinedCurrentSeason = IsTrue(data, "current");
                currentSeasonStatus = TextOf(data, "state");
                ReadSeasonTime(data.at("time"));
            }
            // A value that is no number becomes -1, which again means no server time.
            if (Has(data, "svTime")) SetServerTime(Int64Of(data.at("svTime"), -1));
            if (Has(data, "reward") && data.at("reward").is_object()) {
                const auto& reward = data.at("reward");
                rewardSeasonId = IntOf(reward, "season", 0);
                rewardSeasonRank = IntOf(reward, "rank", 0);
                // The fallback -2 lies below the lowest accepted value, -1, so an unreadable
                // reward is not offered.
                rewardRankResult = IntOf(reward, "reward", -2);
                hasSeasonReward = Has(reward, "reward") && rewardRankResult >= -1;
                if (hasSeasonReward) rewardSeasonRankIndex = IntOf(reward, "previndex", BOARD_PLACE_WITHOUT_INDEX);
            }
        }
    }
    // The callback is taken out of the field before it runs, so it can register a new one for
    // another check without that being wiped afterwards.
    if (auto callback = std::exchange(callbackCheckSeason, nullptr)) callback();
}

void PvpDataManager::OnGetSeasonInfo(const nlohmann::json& data) {
    serverTime = -1;
    hasSeasonInfo = false;
    if (!IsTrue(data, "result")) {
        ScreenCover::ShowNotify("Error", "Could not load the season's information. Please try again.");
    } else {
        hasSeasonInfo = Has(data, "season");
        if (Has(data, "svTime")) SetServerTime(Int64Of(data.at("svTime"), -1));
        if (hasSeasonInfo) {
            const auto& season = data.at("season");
            currentSeasonStatus = TextOf(season, "status");
            // An unreadable id keeps the one already known.
            currentSeasonId = IntOf(season, "id", currentSeasonId);
            if (Has(season, "time")) ReadSeasonTime(season.at("time"));
        }
        auto& hub = Data::DataManager::Instance();
        const auto current = hub.GetPlayerHeroAttributeSet(-1);
        std::optional<HeroAttributeSet> stored;
        if (Has(data, "hero") && Has(data.at("hero"), "data")) {
            // If the text cannot be read, stored stays empty and playerServerAttribute keeps its
            // old value; the copy then counts as not fresh.
            stored = HeroAttributeSet::FromJson(TextOf(data.at("hero"), "data"));
            if (stored) playerServerAttribute = *stored;
        }
        // The backend fights other players against this copy. A player who has never sent one could never be met,
        // and one that the catalogues cannot read is as stale as one of another combat power.
        const bool fresh = stored && CheckOpponentLoadout(*stored).empty() &&
                           Data::DataManager::CalculateCpFromAttributeSet(*stored) ==
                               Data::DataManager::CalculateCpFromAttributeSet(current);
        if (hasSeasonInfo && !fresh) PushClientAttributeSetToServer(current);
        if (Has(data, "info")) {
            score = IntOf(data.at("info"), "score", 0);
            winStreak = IntOf(data.at("info"), "strings", 0);
        } else {
            score = winStreak = 0;
        }
        // A status that is neither running nor over leaves the number of turns unchanged.
        if (SeasonStatus::IsRunning(currentSeasonStatus))
            pvpBattleTurn = IntOf(data, "times", 0);
        else if (SeasonStatus::IsOver(currentSeasonStatus))
            pvpBattleTurn = 0;
    }
    // Runs after a failure too, with false, so the waiting caller is released either way.
    if (auto callback = std::exchange(callbackLoadComplete, nullptr)) callback(hasSeasonInfo);
}

void PvpDataManager::OnGetLeaderboard(const nlohmann::json& data, const std::function<void()>& onLoadCompleted) {
    // A failed answer keeps the previous board, yet the callback still runs.
    if (IsTrue(data, "result")) leaderboard = PlayerPVPInfo::ListFromJson(data.value("list", nlohmann::json::array()));
    if (onLoadCompleted) onLoadCompleted();
}

void PvpDataManager::OnClaimSeasonReward(const nlohmann::json& data, const LoadCallback& onClaimed) {
    const bool claimed = IsTrue(data, "result");
    // After a failure the flag stays set, so the reward can be claimed again.
    if (claimed) hasSeasonReward = false;
    if (onClaimed) onClaimed(claimed);
}

void PvpDataManager::OnFindOpponent(const nlohmann::json& data, const LoadCallback& callbackFindComplete) {
    if (!IsTrue(data, "result")) {
        if (callbackFindComplete) callbackFindComplete(false);
        return;
    }
    // Stored before the check so that the log can name a refused opponent.
    opponentName = TextOf(data, "name");
    opponentRank = TextOf(data, "rank");
    const auto set = HeroAttributeSet::FromJson(TextOf(data, "data"));
    const std::string problem = set ? CheckOpponentLoadout(*set) : "the data is no loadout";
    if (!problem.empty()) {
        // Another player's data decides nothing here: the battle is not started and costs no ticket.
        Engine::Log::Warning("The opponent {} cannot be fought: {}", opponentName, problem);
        // The callback is not run on this path, so the process cover is taken away here.
        ScreenCover::EnableProcessCover(false);
        ScreenCover::ShowNotify("Error", "Opponent Data Error. Please try again");
        return;
    }
    auto& config = *ConfigAssetRegistry::GameplayConfig();
    // The config must be filled before the callback runs, as the callback may already start the
    // battle.
    config.SetOpponentHeroAttributeSet(*set);
    config.SetOppentName(opponentName);
    if (callbackFindComplete) callbackFindComplete(true);
    // The local count drops by one per opponent found and stops at 0.
    pvpBattleTurn = std::max(0, pvpBattleTurn - 1);
}

int PvpDataManager::LocalUpdateNewPlayerRank(int scoreChange, const std::string& userId, int accountRank) {
    const auto own = std::ranges::find(leaderboard, userId, &PlayerPVPInfo::id);
    // A row that came without an id has an empty one, so an empty user id must not be allowed to
    // match it.
    if (!userId.empty() && own != leaderboard.end()) {
        own->score = Data::Amounts::Add(own->score, scoreChange);
        // Highest score first, with equal scores keeping their order: a player who rises to 100
        // stays below another who already stood above with 100.
        std::ranges::stable_sort(leaderboard, std::ranges::greater(), &PlayerPVPInfo::score);
    }
    // The score change moves only the local board. The returned rank is the account's own, with an
    // unknown -1 raised to 0.
    return std::max(accountRank, 0);
}

}  // namespace XLQ::Online
