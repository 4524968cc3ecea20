#pragma once

#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "services/backend/server/BackendServer.h"
#include "services/backend/server/Database.h"

namespace Services::Backend {

using Json = nlohmann::json;

/// What a request gets back: its HTTP status and {"data": ...} or {"errors": {"message": ...}}.
struct Answer {
    int status = 200;
    Json body;

    static Answer Data(Json data) { return {200, Json{{"data", std::move(data)}}}; }
    static Answer Error(int status, std::string message, std::string code = "");
};

/// An account as the server keeps it.
struct User {
    std::string id;
    std::string userName;
    std::string displayName;
    bool admin = false;
};

/// The backend's state and rules, behind one lock: what every request of `BackendServer` does, without the HTTP.
class Accounts {
public:
    /// The eleven save files that the backend keeps copies of.
    static bool IsSaveFileName(const std::string& name);
    static constexpr int MAX_UPLOADS_PER_ACCOUNT = 64;

    explicit Accounts(const ServerOptions& options);

    Answer SocialLogin(const Json& request);
    Answer Register(const Json& request);
    Answer Authenticate(const Json& request);
    Answer Event(const std::string& session, const Json& request);
    Answer UploadUrl(const std::string& session);
    Answer UploadedFile(const std::string& session, const Json& request);
    Answer Messages(const std::string& session);
    Answer StoreUpload(const std::string& ticket, const std::string& fileName, const std::string& bytes);
    /// The bytes of the upload that the ticket opens, once.
    std::optional<std::string> Download(const std::string& ticket);
    Answer Feedback(const Json& fields);
    bool GrantAdmin(const std::string& userName);

    std::int64_t Now() const;

private:
    void CreateTables();
    std::optional<User> UserOfSession(const std::string& session);
    /// Whether `token` is a live social access token of `accountId`.
    bool VerifySocialToken(const std::string& accountId, const std::string& token);
    std::string IssueTicket(const std::string& user, const std::string& kind, const std::string& upload);

    Answer DataEvent(const User& user, const std::string& key, const Json& attributes);
    // The arena season, in Arena.cpp.
    void CreateArenaTables();
    Answer ArenaEvent(const User& user, const std::string& key, const Json& attributes);
    void RollSeasons();
    std::int64_t CurrentSeasonId();
    void EnsureEntry(const User& user, std::int64_t season);
    /// Training rivals up to a full group, of strengths within two of `strengthAround`.
    void FillGroup(std::int64_t season, const std::string& group, int strengthAround);
    Json RankInfo(const User& user);

    ServerOptions options;
    std::mutex mutex;
    Database db;
};

/// A new random token: 32 bytes as hex.
std::string RandomToken(std::size_t bytes = 32);
/// The hash under which a token is kept.
std::string TokenHash(const std::string& token);

}  // namespace Services::Backend
