/*
 * Signs players in, keeps copies of their save files and hands out what lets them move those
 * files, with its state in SQL tables. SocialLogin trades a name and passphrase for a social
 * token, Register and Authenticate take that token as the password, and Authenticate returns the
 * session that later requests are looked up by. A backup runs from UploadUrl through StoreUpload
 * and Messages to the save event, which stores the list of upload ids. Tokens and tickets are
 * stored as hashes, so a lookup hashes what the client sent. Request methods lock the mutex
 * themselves, while the private helpers expect it held, because std::mutex cannot be locked twice
 * by one thread.
 */
#include "services/backend/server/Accounts.h"

#include <sodium.h>

#include <chrono>
#include <stdexcept>

namespace Services::Backend {

namespace {

// Names are compared byte for byte, odd spellings included. They have to agree with DATA_KEYS: a
// file listed here but not there could be uploaded, yet no save list could name it.
const char* const SAVE_FILES[] = {
    "StoryData.binary",     "PlayerResource.binary",    "SettingData.binary",    "RewardData.binary",
    "TowerData.binary",     "CharacterData.binary",     "DailyQuestData.binary", "UserData.binary",
    "WeaponDataNew.binary", "SkinChatacterData.binary", "ShopItemData.binary",
};

/// The data index groups: cloud key -> save file.
const std::pair<const char*, const char*> DATA_KEYS[] = {
    {"setting", "SettingData.binary"},    {"weapon", "WeaponDataNew.binary"}, {"character", "CharacterData.binary"},
    {"skin", "SkinChatacterData.binary"}, {"user", "UserData.binary"},        {"player", "PlayerResource.binary"},
    {"reward", "RewardData.binary"},      {"shop", "ShopItemData.binary"},    {"quest", "DailyQuestData.binary"},
    {"story", "StoryData.binary"},        {"tower", "TowerData.binary"},
};

// Picks the object of the load answer that a cloud key goes into. Keys not named here, such as
// "reward" or "tower", fall to Data2.
const char* GroupOf(const std::string& key) {
    if (key == "setting") return "Data0";
    if (key == "weapon" || key == "character" || key == "skin" || key == "user" || key == "player") return "Data1";
    return "Data2";
}

// Ten minutes, 600,000 ms. It is both the life of a ticket and the age that an unlisted upload
// must pass before UploadUrl may clear it away.
constexpr std::int64_t UPLOAD_TICKET_MS = 10 * 60 * 1000;

// A missing key and a value of another type both read as "", so callers test for emptiness alone;
// the number 5 is not turned into "5". The contains test has to come first, as [] on a const
// object requires the key to exist.
std::string Text(const Json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object[key].is_string()) return object[key].get<std::string>();
    return "";
}

// The limit counts bytes, not characters: 64 bytes hold 32 letters of two bytes each.
bool LooksLikeName(const std::string& text, std::size_t maxLength) {
    return !text.empty() && text.size() <= maxLength && text.find('\0') == std::string::npos;
}

}  // namespace

// The code is left out of the body when it is empty, so a client has to expect errors that carry a
// message alone.
Answer Answer::Error(int status, std::string message, std::string code) {
    Json errors{{"message", std::move(message)}};
    if (!code.empty()) errors["code"] = std::move(code);
    return {status, Json{{"errors", std::move(errors)}}};
}

// Two hex digits per byte: 12 bytes give 24 characters, the default 32 give 64.
std::string RandomToken(std::size_t bytes) {
    std::string raw(bytes, '\0');
    randombytes_buf(raw.data(), raw.size());
    // sodium_bin2hex also writes a closing NUL, so the buffer is one longer than the digits and
    // the last character is dropped afterwards.
    std::string hex(bytes * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), reinterpret_cast<const unsigned char*>(raw.data()), raw.size());
    hex.pop_back();
    return hex;
}

// No salt goes in, since rows are found by comparing hashes: the same token has to give the same
// text at each call.
std::string TokenHash(const std::string& token) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()), token.size(), nullptr,
                       0);
    std::string hex(sizeof hash * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), hash, sizeof hash);
    hex.pop_back();
    return hex;
}

bool Accounts::IsSaveFileName(const std::string& name) {
    for (const char* file : SAVE_FILES)
        if (name == file) return true;
    return false;
}

Accounts::Accounts(const ServerOptions& options) : options(options), db(options.database) {
    // libsodium has to be started before the random and hash calls below are used. A second start
    // in the same process returns 1, which is no failure, hence the test for a negative result.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not start");
    CreateTables();
    CreateArenaTables();
}

// Milliseconds since the Unix epoch. A clock set in the options replaces the system's for token
// lifetimes and arena seasons alike, so the two cannot drift apart.
std::int64_t Accounts::Now() const {
    if (options.clock) return options.clock();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// Runs at each start and leaves existing tables as they are, so a column added here does not reach
// a database made earlier. users.username holds the social account id, while the other tables
// refer to users.id. A rank of -1 marks a player who has not yet joined an arena season.
void Accounts::CreateTables() {
    db.Execute(R"(
        CREATE TABLE IF NOT EXISTS social (name TEXT PRIMARY KEY, account TEXT UNIQUE NOT NULL, passhash TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS social_tokens (hash TEXT PRIMARY KEY, account TEXT NOT NULL, expires INTEGER);
        CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, username TEXT UNIQUE NOT NULL, display TEXT,
            admin INTEGER NOT NULL DEFAULT 0, version INTEGER NOT NULL DEFAULT 0, rank INTEGER NOT NULL DEFAULT -1,
            maxrank INTEGER NOT NULL DEFAULT -1, hero TEXT, heroname TEXT);
        CREATE TABLE IF NOT EXISTS data_ids (user TEXT NOT NULL, key TEXT NOT NULL, upload TEXT NOT NULL,
            PRIMARY KEY (user, key));
        CREATE TABLE IF NOT EXISTS sessions (hash TEXT PRIMARY KEY, user TEXT NOT NULL, expires INTEGER);
        CREATE TABLE IF NOT EXISTS uploads (id TEXT PRIMARY KEY, user TEXT NOT NULL, name TEXT NOT NULL,
            bytes BLOB NOT NULL, created INTEGER);
        CREATE TABLE IF NOT EXISTS tickets (hash TEXT PRIMARY KEY, user TEXT NOT NULL, kind TEXT NOT NULL,
            upload TEXT, expires INTEGER);
        CREATE TABLE IF NOT EXISTS messages (seq INTEGER PRIMARY KEY AUTOINCREMENT, user TEXT NOT NULL,
            body TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS feedback (seq INTEGER PRIMARY KEY AUTOINCREMENT, email TEXT, text TEXT,
            platform TEXT, version TEXT, model TEXT, created INTEGER);
    )");
}

// Signs up and signs in by one call: an unknown name becomes a new account with the given
// passphrase, a known one has its passphrase checked.
Answer Accounts::SocialLogin(const Json& request) {
    const std::string name = Text(request, "name");
    const std::string passphrase = Text(request, "passphrase");
    if (!LooksLikeName(name, 64)) return Answer::Error(400, "Give a name of 1 to 64 characters", "BAD_NAME");
    if (passphrase.size() < 8 || passphrase.size() > 256)
        return Answer::Error(400, "Give a passphrase of 8 to 256 characters", "BAD_PASSPHRASE");

    // Hashing is slow on purpose; it runs outside the lock, against the hash read under it.
    std::string stored, account;
    {
        std::lock_guard lock(mutex);
        const auto rows = db.Query("SELECT passhash, account FROM social WHERE name = ?", {name});
        if (!rows.empty()) stored = AsText(rows[0][0]), account = AsText(rows[0][1]);
    }
    // An empty hash means the name was unknown when it was read.
    if (stored.empty()) {
        // The hash text carries its own salt and cost settings, so passphrases hashed under one
        // setting still verify after the option is changed.
        const auto ops =
            options.lightPassphraseHashing ? crypto_pwhash_OPSLIMIT_MIN : crypto_pwhash_OPSLIMIT_INTERACTIVE;
        const auto mem =
            options.lightPassphraseHashing ? crypto_pwhash_MEMLIMIT_MIN : crypto_pwhash_MEMLIMIT_INTERACTIVE;
        char hash[crypto_pwhash_STRBYTES];
        // This fails mostly when the memory for the hash cannot be had, so the answer is a 503
        // that invites another try.
        if (crypto_pwhash_str(hash, passphrase.data(), passphrase.size(), ops, mem) != 0)
            return Answer::Error(503, "The server is too busy to sign in now");
        std::lock_guard lock(mutex);
        // The id is a proposal until the insert succeeds. If no row was written, it is replaced by
        // the id of the account that holds the name.
        account = "sa" + RandomToken(12);
        // Another device may have taken the name meanwhile; then that account's passphrase decides.
        if (db.Run("INSERT OR IGNORE INTO social (name, account, passhash) VALUES (?, ?, ?)",
                   {name, account, std::string(hash)}) == 0) {
            const auto rows = db.Query("SELECT passhash, account FROM social WHERE name = ?", {name});
            stored = AsText(rows.at(0)[0]), account = AsText(rows.at(0)[1]);
        }
    }
    // After this call's own insert, stored is still empty and the check is skipped, as the hash
    // was just made from this passphrase. The lock is released here too, so slow verification does
    // not hold up other requests.
    if (!stored.empty() && crypto_pwhash_str_verify(stored.c_str(), passphrase.data(), passphrase.size()) != 0)
        return Answer::Error(401, "The name or the passphrase is wrong", "BAD_CREDENTIALS");

    const std::string token = RandomToken();
    std::lock_guard lock(mutex);
    // Expired tokens are swept out at each sign-in; lookups test the expiry themselves and do not
    // depend on the sweep.
    db.Run("DELETE FROM social_tokens WHERE expires < ?", {Now()});
    // The lifetime is multiplied by 1000 to match the milliseconds of Now(). Widening it first
    // keeps long lifetimes from overflowing: 30 days are 2,592,000,000 ms, more than 32 signed
    // bits hold.
    db.Run("INSERT INTO social_tokens (hash, account, expires) VALUES (?, ?, ?)",
           {TokenHash(token), account, Now() + std::int64_t(options.socialTokenLifetime.count()) * 1000});
    return Answer::Data({{"userid", account}, {"name", name}, {"token", token}});
}

// Needs the mutex held. The row is found by the token and its account compared afterwards, so a
// live token of another account is refused. The token is not used up, which lets one sign-in serve
// Register and then Authenticate.
bool Accounts::VerifySocialToken(const std::string& accountId, const std::string& token) {
    if (token.empty() || accountId.empty()) return false;
    const auto rows =
        db.Query("SELECT account FROM social_tokens WHERE hash = ? AND expires > ?", {TokenHash(token), Now()});
    return !rows.empty() && AsText(rows[0][0]) == accountId;
}

// Here userName is the account id from SocialLogin and password is its token, not the name and
// passphrase that the player typed.
Answer Accounts::Register(const Json& request) {
    const std::string userName = Text(request, "userName");
    const std::string password = Text(request, "password");
    std::string displayName = Text(request, "displayName");
    if (!LooksLikeName(userName, 128)) return Answer::Error(400, "A user name is needed", "BAD_NAME");
    if (displayName.empty()) displayName = userName;
    if (displayName.size() > 64) displayName.resize(64);
    // Held from the check to the insert, so two registrations of one account cannot both find it
    // missing.
    std::lock_guard lock(mutex);
    if (!VerifySocialToken(userName, password))
        return Answer::Error(401, "The sign-in could not be verified", "UNVERIFIED");
    if (!db.Query("SELECT id FROM users WHERE username = ?", {userName}).empty())
        return Answer::Error(409, "The account exists already", "ACCOUNT_EXISTS");
    // The row's remaining columns take their defaults: no admin rights, version 0 and rank -1.
    db.Run("INSERT INTO users (id, username, display) VALUES (?, ?, ?)",
           {"u" + RandomToken(12), userName, displayName});
    return Answer::Data({{"displayName", displayName}});
}

Answer Accounts::Authenticate(const Json& request) {
    const std::string userName = Text(request, "userName");
    const std::string password = Text(request, "password");
    std::lock_guard lock(mutex);
    if (!VerifySocialToken(userName, password))
        return Answer::Error(401, "The sign-in could not be verified", "UNVERIFIED");
    const auto rows = db.Query("SELECT id, display FROM users WHERE username = ?", {userName});
    // The token was good but Register has not run for this account; NO_ACCOUNT lets the client
    // tell this from a failed sign-in.
    if (rows.empty()) return Answer::Error(404, "There is no such account", "NO_ACCOUNT");
    // Earlier sessions of the user stay valid until they expire, so several devices can be signed
    // in together.
    const std::string session = RandomToken();
    db.Run("DELETE FROM sessions WHERE expires < ?", {Now()});
    db.Run("INSERT INTO sessions (hash, user, expires) VALUES (?, ?, ?)",
           {TokenHash(session), AsText(rows[0][0]), Now() + std::int64_t(options.sessionLifetime.count()) * 1000});
    return Answer::Data({{"userId", AsText(rows[0][0])}, {"displayName", AsText(rows[0][1])}, {"session", session}});
}

// Needs the mutex held. The admin flag is read from users at each request, so a grant counts for
// sessions that are already open. Use does not extend a session; its end is fixed by Authenticate.
std::optional<User> Accounts::UserOfSession(const std::string& session) {
    if (session.empty()) return std::nullopt;
    const auto rows = db.Query(
        "SELECT users.id, users.username, users.display, users.admin FROM sessions JOIN users ON users.id = "
        "sessions.user WHERE sessions.hash = ? AND sessions.expires > ?",
        {TokenHash(session), Now()});
    if (rows.empty()) return std::nullopt;
    return User{AsText(rows[0][0]), AsText(rows[0][1]), AsText(rows[0][2]), AsInt(rows[0][3]) != 0};
}

Answer Accounts::Event(const std::string& session, const Json& request) {
    const std::string key = Text(request, "eventKey");
    // Anything but an object becomes an empty one, so the handlers can look up keys without
    // testing the type again.
    const Json attributes = request.is_object() && request.contains("attributes") && request["attributes"].is_object()
                                ? request["attributes"]
                                : Json::object();
    std::lock_guard lock(mutex);
    const auto user = UserOfSession(session);
    if (!user) return Answer::Error(401, "need login", "NOT_SIGNED_IN");
    // The JSON getters throw on a wrong type, as when "rank" arrives as text, and this turns it
    // into a 400. Exceptions of other kinds go on to the caller.
    try {
        // DataEvent treats whatever is neither load nor save as a delete, so a key added to this
        // condition needs its own branch there.
        if (key == "xlq_evt_load_data" || key == "xlq_evt_save_data" || key == "delete_upload_id")
            return DataEvent(*user, key, attributes);
        return ArenaEvent(*user, key, attributes);
    } catch (const Json::exception&) {
        return Answer::Error(400, "The event's attributes are not readable", "BAD_ATTRIBUTES");
    }
}

Answer Accounts::DataEvent(const User& user, const std::string& key, const Json& attributes) {
    if (key == "xlq_evt_load_data") {
        Json data = Json::object();
        const auto version = db.Query("SELECT version, rank FROM users WHERE id = ?", {user.id});
        data["Data0"] = {{"version", AsInt(version.at(0)[0])}};
        // Set up empty, so both objects are in the answer even when the account has stored no
        // list.
        data["Data1"] = Json::object();
        data["Data2"] = Json::object();
        // A row of "weapon" and "up12" becomes Data1.weapon = "up12".
        for (const auto& row : db.Query("SELECT key, upload FROM data_ids WHERE user = ?", {user.id}))
            data[GroupOf(AsText(row[0]))][AsText(row[0])] = AsText(row[1]);
        data["Data3"] = {{"rank", std::max<std::int64_t>(0, AsInt(version.at(0)[1]))}};
        return Answer::Data(data);
    }
    if (key == "xlq_evt_save_data") {
        // Every id must name an upload of this account, of the file that the key stands for.
        std::vector<std::pair<std::string, std::string>> ids;
        // The checks finish before anything is written, so one refused id leaves the stored list
        // as it was. A key without an id is skipped.
        for (const auto& [cloudKey, file] : DATA_KEYS) {
            const std::string id = Text(attributes, cloudKey);
            if (id.empty()) continue;
            const auto owner = db.Query("SELECT name FROM uploads WHERE id = ? AND user = ?", {id, user.id});
            if (owner.empty() || AsText(owner[0][0]) != file)
                return Answer::Error(403, std::string("Not an upload of this account: ") + cloudKey, "NOT_YOURS");
            ids.emplace_back(cloudKey, id);
        }
        // The new list replaces the old one whole: if "setting" and "weapon" were stored and the
        // request names "setting" alone, "weapon" drops out. In one transaction, the old list is
        // not lost if an insert fails.
        db.Transaction([&] {
            db.Run("DELETE FROM data_ids WHERE user = ?", {user.id});
            for (const auto& [cloudKey, id] : ids)
                db.Run("INSERT INTO data_ids (user, key, upload) VALUES (?, ?, ?)", {user.id, cloudKey, id});
            // A missing version, or one that is not an integer, is stored as 0.
            const std::int64_t version = attributes.contains("version") && attributes["version"].is_number_integer()
                                             ? attributes["version"].get<std::int64_t>()
                                             : 0;
            db.Run("UPDATE users SET version = ? WHERE id = ?", {version, user.id});
        });
        return Answer::Data({{"stored", ids.size()}});
    }
    // delete_upload_id: only an upload of this account that its list no longer names.
    const std::string id = Text(attributes, "file_id");
    if (db.Query("SELECT id FROM uploads WHERE id = ? AND user = ?", {id, user.id}).empty())
        return Answer::Error(404, "No such upload", "NO_UPLOAD");
    // Deleting a listed upload would leave the list pointing at nothing. A client therefore stores
    // its new list first and deletes the replaced uploads after that.
    if (!db.Query("SELECT upload FROM data_ids WHERE user = ? AND upload = ?", {user.id, id}).empty())
        return Answer::Error(409, "The upload is still in use", "IN_USE");
    db.Run("DELETE FROM uploads WHERE id = ? AND user = ?", {id, user.id});
    return Answer::Data({{"deleted", id}});
}

// Needs the mutex held. The kind keeps the two uses apart: StoreUpload accepts "up" tickets and
// Download "down" ones. An "up" ticket names no upload, since the id is made when the bytes
// arrive.
std::string Accounts::IssueTicket(const std::string& user, const std::string& kind, const std::string& upload) {
    const std::string ticket = RandomToken();
    db.Run("DELETE FROM tickets WHERE expires < ?", {Now()});
    db.Run("INSERT INTO tickets (hash, user, kind, upload, expires) VALUES (?, ?, ?, ?, ?)",
           {TokenHash(ticket), user, kind, upload, Now() + UPLOAD_TICKET_MS});
    return ticket;
}

Answer Accounts::UploadUrl(const std::string& session) {
    std::lock_guard lock(mutex);
    const auto user = UserOfSession(session);
    if (!user) return Answer::Error(401, "need login", "NOT_SIGNED_IN");
    // Asked twice, because the clearing below may bring the number under the limit.
    auto count = [&] { return AsInt(db.Query("SELECT COUNT(*) FROM uploads WHERE user = ?", {user->id}).at(0)[0]); };
    if (count() >= MAX_UPLOADS_PER_ACCOUNT) {
        // Backups that never stored their list leave uploads that nothing names; once no transfer can still be
        // waiting for them, they go.
        db.Run(
            "DELETE FROM uploads WHERE user = ? AND created < ? AND id NOT IN (SELECT upload FROM data_ids WHERE "
            "user = ?)",
            {user->id, Now() - UPLOAD_TICKET_MS, user->id});
        if (count() >= MAX_UPLOADS_PER_ACCOUNT)
            return Answer::Error(429, "Too many uploads kept for this account", "TOO_MANY");
    }
    return Answer::Data({{"path", "/v1/upload/" + IssueTicket(user->id, "up", "")}});
}

Answer Accounts::UploadedFile(const std::string& session, const Json& request) {
    std::lock_guard lock(mutex);
    const auto user = UserOfSession(session);
    if (!user) return Answer::Error(401, "need login", "NOT_SIGNED_IN");
    const std::string id = Text(request, "uploadId");
    // An id of another account gets the same 404 as one that does not exist.
    if (db.Query("SELECT id FROM uploads WHERE id = ? AND user = ?", {id, user->id}).empty())
        return Answer::Error(404, "No such upload", "NO_UPLOAD");
    return Answer::Data({{"path", "/v1/download/" + IssueTicket(user->id, "down", id)}});
}

// Reading empties the mailbox: a message handed out here is deleted before the answer returns.
Answer Accounts::Messages(const std::string& session) {
    std::lock_guard lock(mutex);
    const auto user = UserOfSession(session);
    if (!user) return Answer::Error(401, "need login", "NOT_SIGNED_IN");
    Json messages = Json::array();
    // Stays 0 for an empty mailbox. Sequence numbers start at 1, so the delete then matches
    // nothing.
    std::int64_t last = 0;
    for (const auto& row : db.Query("SELECT seq, body FROM messages WHERE user = ? ORDER BY seq", {user->id})) {
        messages.push_back(Json::parse(AsText(row[1])));
        last = AsInt(row[0]);
    }
    db.Run("DELETE FROM messages WHERE user = ? AND seq <= ?", {user->id, last});
    return Answer::Data({{"messages", messages}});
}

// The ticket stands in for a session and decides which user owns the upload. Name and size are
// checked before it is looked at, so a refused file does not use it up.
Answer Accounts::StoreUpload(const std::string& ticket, const std::string& fileName, const std::string& bytes) {
    if (!IsSaveFileName(fileName)) return Answer::Error(400, "Not a save file of the game", "BAD_FILE");
    if (bytes.empty() || bytes.size() > options.maxUploadBytes)
        return Answer::Error(413, "The file is empty or too large", "BAD_SIZE");
    std::lock_guard lock(mutex);
    const auto rows =
        db.Query("SELECT user FROM tickets WHERE hash = ? AND kind = 'up' AND expires > ?", {TokenHash(ticket), Now()});
    if (rows.empty()) return Answer::Error(403, "The upload address is not valid", "BAD_TICKET");
    const std::string user = AsText(rows[0][0]);
    const std::string id = "up" + RandomToken(16);
    // Ticket, bytes and message belong together: a failure between them could otherwise spend the
    // ticket for nothing, or keep a file whose id the mailbox does not tell.
    db.Transaction([&] {
        db.Run("DELETE FROM tickets WHERE hash = ?", {TokenHash(ticket)});
        db.Run("INSERT INTO uploads (id, user, name, bytes, created) VALUES (?, ?, ?, ?, ?)",
               {id, user, fileName, bytes, Now()});
        const Json message{{"type", "UploadComplete"},
                           {"data", {{"uploadData", {{"origFileName", fileName}, {"uploadId", id}}}}}};
        db.Run("INSERT INTO messages (user, body) VALUES (?, ?)", {user, message.dump()});
    });
    return Answer::Data({{"uploadId", id}});
}

// The join asks for the same owner on ticket and upload. If the upload was deleted after the
// ticket was issued, the join finds no row and the result is empty.
std::optional<std::string> Accounts::Download(const std::string& ticket) {
    std::lock_guard lock(mutex);
    const auto rows = db.Query(
        "SELECT uploads.bytes FROM tickets JOIN uploads ON uploads.id = tickets.upload AND uploads.user = "
        "tickets.user WHERE tickets.hash = ? AND tickets.kind = 'down' AND tickets.expires > ?",
        {TokenHash(ticket), Now()});
    if (rows.empty()) return std::nullopt;
    // The ticket is spent before the bytes are sent, so a transfer that breaks off needs a new one
    // from UploadedFile.
    db.Run("DELETE FROM tickets WHERE hash = ?", {TokenHash(ticket)});
    return AsText(rows[0][0]);
}

// Needs no session. Platform, version and model are optional and are stored as "" when missing.
Answer Accounts::Feedback(const Json& fields) {
    const std::string email = Text(fields, "email"), text = Text(fields, "feedback");
    if (email.find('@') == std::string::npos || text.empty() || email.size() > 256 || text.size() > 8000)
        return Answer::Error(400, "An e-mail address and a text are needed", "BAD_FEEDBACK");
    std::lock_guard lock(mutex);
    db.Run("INSERT INTO feedback (email, text, platform, version, model, created) VALUES (?, ?, ?, ?, ?, ?)",
           {email, text, Text(fields, "platform"), Text(fields, "version"), Text(fields, "model"), Now()});
    return Answer::Data({{"received", true}});
}

// Takes either the social account id or the users.id, and returns false when neither matches a
// registered user.
bool Accounts::GrantAdmin(const std::string& userName) {
    std::lock_guard lock(mutex);
    return db.Run("UPDATE users SET admin = 1 WHERE username = ? OR id = ?", {userName, userName}) > 0;
}

}  // namespace Services::Backend
