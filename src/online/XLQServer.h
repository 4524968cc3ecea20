#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/entry/SceneSingleton.h"
#include "engine/scene/Event.h"
#include "services/backend/client/BackendService.h"

namespace XLQ {
struct HeroAttributeSet;
}

class ServerUser;
class Loader;

/// The game's one client of its backend: sign-up and login, the arena's season requests, and the start of a cloud
/// backup or restore. Every request answers its `ResultAction` exactly once, on the main thread, with an object that
/// always holds "result" and, when that is false, "message". It keeps itself across scene loads.
///
///     XLQServer::Instance().RequestLogin(accountId, token, [](const nlohmann::json& answer) { ... });
class XLQServer final : public SceneSingleton<XLQServer> {
public:
    using ResultAction = std::function<void(const nlohmann::json& result)>;
    using SimpleEvent = Engine::Event<>;
    using ProgressUpdate = std::function<void(int current, int max)>;

    /// Cloud key -> save file, in the order of transfer.
    static const std::vector<std::pair<std::string, std::string>>& KeyFileTable();
    /// The save file of a cloud key; empty for a key that is not in the table.
    static std::string FileOfKey(const std::string& key);

    std::shared_ptr<ServerUser> MyUser() const { return mUser; }
    bool IsAvailable() const { return available; }
    bool IsUserLogin() const { return userLogin; }

    void HandleBackendAvailable(bool value) { available = value; }

    void RequestSignUp(const std::string& username, const std::string& password, const std::string& fullName,
                       const std::string& email, ResultAction action);
    void RequestLogin(const std::string& username, const std::string& password, ResultAction action);
    /// Sign-out: forgets the signed-in user; the key -> file table stays.
    void ClearnUser();

    void SaveMyHeroAttribute(const XLQ::HeroAttributeSet& myHero, ResultAction action);
    void GetCompetitorHeroAttribute(int myRank, ResultAction action);
    void FindCompetitorHeroAttribute(ResultAction action);
    void CheckJoinSeason(ResultAction action);
    void GetSeasonInfo(ResultAction action);
    void SendPVPResult(bool win, const std::string& competitor, ResultAction action);
    void GetPVPHistory(ResultAction action);
    void GetLeaderBoard(ResultAction action);
    void SendGetRewarded(ResultAction action);
    /// Administration commands; the backend carries them out for an administrator only. `action` may be empty.
    void SendChangeSeasonState(int state, ResultAction action = {});
    void SendResetTurnAttack(ResultAction action = {});

    /// Start a cloud restore or backup; they report through `progress` and do nothing without a signed-in user.
    void RequestLoadBinData(ProgressUpdate progress);
    void RequestSaveBinData(ProgressUpdate progress);

    /// The text that "checkJoinSeason" sends: the platform and the app version, or empty on other platforms.
    static std::string VersionText(const std::string& platform, const std::string& appVersion);
    /// "name^5/3/2025" for the device's local date.
    static std::string CompetitorText(const std::string& competitor);

    /// Raised after each successful login, once `MyUser` is set.
    SimpleEvent onActiveUser;
    std::map<std::string, std::string> idKeys;

private:
    void OnCreated() override;

    /// Answers "need login" at once when no user is signed in or the backend is away; otherwise true.
    bool Ready(const ResultAction& action);
    /// Sends a custom event and hands the reply to `read` on the main thread, while this client lives.
    void Send(const std::string& eventKey, std::vector<Services::Backend::Attribute> attributes,
              std::function<void(const nlohmann::json& data, const nlohmann::json& errors)> read);

    bool available = false;
    bool userLogin = false;
    std::shared_ptr<ServerUser> mUser;
};
