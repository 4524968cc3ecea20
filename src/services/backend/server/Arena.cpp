// The arena season: weekly seasons by the clock, groups of 30 (filled with training rivals that the computer
// plays), scores and streaks, battles left, history, the group's board, and the season reward.
#include <algorithm>
#include <cctype>
#include <random>
#include <vector>

#include "services/backend/server/Accounts.h"

namespace Services::Backend {

namespace {

constexpr std::int64_t DAY_MS = 24LL * 3600 * 1000;
constexpr std::int64_t SEASON_MS = 7 * DAY_MS;
/// Battles stop a day before the next season opens.
constexpr std::int64_t OPEN_MS = 6 * DAY_MS;
/// Season 1 opened on Monday 5 January 2026, 00:00 UTC.
constexpr std::int64_t FIRST_SEASON_MS = 1767571200000LL;
// Players and training rivals together; FillGroup tops a group up to this number.
constexpr int GROUP_SIZE = 30;
// Rivals count in the order: a player in place 11 behind ten rivals does not go up.
constexpr int PROMOTED = 10;
// Given on joining, and given again to the season's players by resetTimesAttack.
constexpr int BATTLES_PER_SEASON = 10;
// A player already at 24 who finishes in the top ten stays at 24, and the reward records a change
// of 0.
constexpr int MAX_RANK = 24;
constexpr int WIN_SCORE = 25;
constexpr int LOSS_SCORE = 10;
constexpr std::size_t MAX_HERO_BYTES = 16 * 1024;
// Indexed by the season's status. Battles run in 0 and 1, and a season in 2 or 3 may be settled.
// The clock yields just 0 and 2; the others come from changeSeasonStatus.
const char* const STATUS[] = {"open", "close", "end", "stop"};

// The helper of the same name in Accounts.cpp sits in an unnamed namespace and cannot be reached
// from here.
std::string Text(const Json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object[key].is_string()) return object[key].get<std::string>();
    return "";
}

/// The numbers of a version, "1.0.12" as 1, 0, 12; a part that is not a number counts as 0.
std::vector<long> VersionNumbers(const std::string& version) {
    std::vector<long> numbers;
    std::size_t start = 0;
    // With <= the loop also takes the part after a final dot: "1." gives 1, 0, and an empty text
    // gives a single 0.
    while (start <= version.size()) {
        const std::size_t end = std::min(version.find('.', start), version.size());
        const std::string part = version.substr(start, end - start);
        // At most nine digits are accepted, so std::stol cannot overflow even where long has 32
        // bits.
        const bool isNumber = !part.empty() && part.size() < 10 &&
                              std::ranges::all_of(part, [](unsigned char c) { return std::isdigit(c); });
        numbers.push_back(isNumber ? std::stol(part) : 0);
        start = end + 1;
    }
    return numbers;
}

/// Whether a client's version text, "Android:1.0.3", names a version older than `oldest`. A text without a version
/// tells nothing, and is let through.
bool IsOutdated(const std::string& versionText, const std::string& oldest) {
    // Without a colon rfind returns npos, and adding 1 wraps it to 0, so a bare "1.0.3" is taken
    // whole.
    const std::string version = versionText.substr(versionText.rfind(':') + 1);
    if (oldest.empty() || version.empty()) return false;
    // Compared number by number: 1.0.3 is older than 1.0.12, though as text it would sort after
    // it. Padding with zeros makes "1.0" equal to "1.0.0"; unpadded, the shorter list would count
    // as older.
    auto mine = VersionNumbers(version), least = VersionNumbers(oldest);
    const std::size_t length = std::max(mine.size(), least.size());
    mine.resize(length);
    least.resize(length);
    return mine < least;
}

// Ids count from 1, so season 1 starts at the base itself and season 2 at 1767571200000 +
// 604800000 = 1768176000000.
std::int64_t SeasonStart(std::int64_t id) {
    return FIRST_SEASON_MS + (id - 1) * SEASON_MS;
}

/// A loadout for a training rival: a hero of the game, one of the two weapons that hero can use (Veyko the sword
/// and the spear, Kata the claws and the twin swords), and property levels that grow with the rival's strength
/// (0..9).
std::string RivalLoadout(int number, int strength) {
    // The lowest bit of the number picks the hero and the next bit the weapon, so loadouts repeat
    // every four rivals: numbers 0 to 3 give hero and weapon 0/0, 1/2, 0/1 and 1/3.
    const int hero = number % 2;
    const int weapon = hero * 2 + number / 2 % 2;
    // Odd properties get one level more: strength 3 gives 6, 7, 6, 7, 6, 7.
    Json levels = Json::array();
    for (int property = 0; property < 6; ++property)
        levels.push_back({{"baseStatProperty", property}, {"level", std::min(strength * 2 + property % 2, 20)}});
    // Stored in the same hero column as a player's own loadout and handed out the same way by
    // findCompetitor, so the field names, odd spellings included, are part of the data format.
    const Json set{{"heroId", hero},
                   {"costumeId", 0},
                   {"defaultWeaponType", weapon},
                   {"listEquipedWeapon", Json::array({{{"weaponType", weapon},
                                                       {"weaponId", 0},
                                                       {"weaponStar", std::min(strength / 2, 4)},
                                                       {"weaponLevel", std::min(strength * 2, 20)}}})},
                   {"baseStatsLevel", levels},
                   {"equipedGearData", Json::object()}};
    return set.dump();
}

/// How strong a new group's training rivals are, 0 to 9: about half the mean property level of the player whose
/// joining makes the group, so that a fresh hero meets rivals it can beat and a trained one rivals worth beating.
int RivalStrengthFor(const std::string& heroJson) {
    // With exceptions off, unreadable or empty text gives a value that is not an object. The
    // lookup then yields end() and the strength is 0.
    const Json hero = Json::parse(heroJson, nullptr, false);
    const auto levels = hero.is_object() ? hero.find("baseStatsLevel") : hero.end();
    if (levels == hero.end() || !levels->is_array()) return 0;
    int sum = 0, count = 0;
    for (const auto& entry : *levels)
        if (entry.is_object() && entry.contains("level") && entry["level"].is_number_integer()) {
            // Each level is held to 0 to 200 before it is added, so one extreme entry cannot swamp
            // the mean or overflow the sum.
            sum += std::clamp(entry["level"].get<int>(), 0, 200);
            ++count;
        }
    // Levels 10, 12 and 14 add up to 36, a mean of 12 and a strength of 6; a mean of 20 gives 10,
    // cut to 9. The test for no usable entries prevents a division by zero.
    return count == 0 ? 0 : std::clamp(sum / count / 2, 0, 9);
}

}  // namespace

// entries holds players and rivals side by side, told apart by rival. In it strings is the current
// run of wins and times the battles left. A seasons row exists just for a season that was settled
// or given a status by an administrator. offers keeps one open battle per user, and the key of
// rewards allows one reward per user and season.
void Accounts::CreateArenaTables() {
    db.Execute(R"(
        CREATE TABLE IF NOT EXISTS seasons (id INTEGER PRIMARY KEY, status INTEGER, settled INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS entries (season INTEGER NOT NULL, member TEXT NOT NULL, grp TEXT NOT NULL,
            name TEXT NOT NULL, rival INTEGER NOT NULL, score INTEGER NOT NULL DEFAULT 0,
            strings INTEGER NOT NULL DEFAULT 0, times INTEGER NOT NULL DEFAULT 0, hero TEXT, rank INTEGER,
            PRIMARY KEY (season, member));
        CREATE TABLE IF NOT EXISTS offers (user TEXT PRIMARY KEY, season INTEGER, opponent TEXT, name TEXT);
        CREATE TABLE IF NOT EXISTS history (seq INTEGER PRIMARY KEY AUTOINCREMENT, season INTEGER, user TEXT,
            competitor TEXT, result TEXT, score INTEGER);
        CREATE TABLE IF NOT EXISTS rewards (season INTEGER NOT NULL, user TEXT NOT NULL, rank INTEGER, change INTEGER,
            place INTEGER, claimed INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (season, user));
    )");
}

// Whole weeks since the first season, plus 1: eight days in, 691200000 / 604800000 is 1, so season
// 2 runs. A clock set before the first season still gives 1.
std::int64_t Accounts::CurrentSeasonId() {
    return std::max<std::int64_t>(1, (Now() - FIRST_SEASON_MS) / SEASON_MS + 1);
}

namespace {

/// The status of a season at `now`: the operator's choice when there is one, else by the clock.
int StatusAt(Database& db, std::int64_t season, std::int64_t now) {
    const auto rows = db.Query("SELECT status FROM seasons WHERE id = ?", {season});
    // Settling a season can create its row with a NULL status. That is not an operator's choice,
    // so the clock still decides.
    if (!rows.empty() && std::holds_alternative<std::int64_t>(rows[0][0])) return int(AsInt(rows[0][0]));
    return now - SeasonStart(season) < OPEN_MS ? 0 : 2;
}

}  // namespace

// There is no timer: ArenaEvent calls this first, so a season is settled by the first arena event
// after its battles end, whoever sends it. If the server saw no such event for weeks, the seasons
// left over are settled in one go. Needs the mutex held.
void Accounts::RollSeasons() {
    // Settle every season whose battles are over: the top ten of each group go up a rank, and each player gets a
    // reward to claim.
    const std::int64_t current = CurrentSeasonId();
    for (const auto& row : db.Query("SELECT DISTINCT season FROM entries WHERE season <= ? AND season NOT IN "
                                    "(SELECT id FROM seasons WHERE settled = 1)",
                                    {current})) {
        const std::int64_t season = AsInt(row[0]);
        const int status = StatusAt(db, season, Now());
        // Past seasons are settled whatever status they were given. The current one has to be
        // ended or stopped, which by the clock happens on its seventh day, so rewards can be
        // claimed before the next season opens.
        if (season == current && status != 2 && status != 3) continue;
        db.Transaction([&] {
            for (const auto& group : db.Query("SELECT DISTINCT grp FROM entries WHERE season = ?", {season})) {
                // The same order as in getLeaderBoard, so the place rewarded is the place shown.
                // The member id breaks ties and keeps the order fixed between queries.
                const auto members = db.Query(
                    "SELECT member, rival FROM entries WHERE season = ? AND grp = ? ORDER BY score DESC, strings DESC, "
                    "member",
                    {season, group[0]});
                for (int place = 1; place <= int(members.size()); ++place) {
                    // Rivals are skipped after place has counted them, so they take up places but
                    // receive nothing.
                    if (AsInt(members[place - 1][1]) != 0) continue;
                    const std::string user = AsText(members[place - 1][0]);
                    const auto ranks = db.Query("SELECT rank, maxrank FROM users WHERE id = ?", {user});
                    if (ranks.empty()) continue;
                    // A rank still at -1 counts as 0 before the promotion is added.
                    const int before = int(std::max<std::int64_t>(0, AsInt(ranks[0][0])));
                    const int after = place <= PROMOTED ? std::min(before + 1, MAX_RANK) : before;
                    // MAX with two arguments works on the row's own values, so the best rank
                    // reached does not go down.
                    db.Run("UPDATE users SET rank = ?, maxrank = MAX(maxrank, ?) WHERE id = ?",
                           {std::int64_t(after), std::int64_t(after), user});
                    db.Run("INSERT OR IGNORE INTO rewards (season, user, rank, change, place) VALUES (?, ?, ?, ?, ?)",
                           {season, user, std::int64_t(after), std::int64_t(after - before), std::int64_t(place)});
                }
            }
            // Marked in the same transaction as the promotions; a failure between the two would
            // let the next call promote the group again. An existing row keeps its status and has
            // just its settled flag changed.
            db.Run("INSERT INTO seasons (id, settled) VALUES (?, 1) ON CONFLICT(id) DO UPDATE SET settled = 1",
                   {season});
        });
    }
}

// Adds nothing to a full group. Runs inside EnsureEntry's transaction, after the player's own row
// was written.
void Accounts::FillGroup(std::int64_t season, const std::string& group, int strengthAround) {
    const auto count = db.Query(
        "SELECT COUNT(*), (SELECT COUNT(*) FROM entries WHERE season = ? AND rival = 1) "
        "FROM entries WHERE season = ? AND grp = ?",
        {season, season, group});
    int members = int(AsInt(count.at(0)[0]));
    // Numbering goes on from the count of rivals in the season. EnsureEntry opens a new group just
    // when no rival is left, so the numbers then start at 1 again without meeting an existing
    // member id.
    int number = int(AsInt(count.at(0)[1]));
    // The seed comes from the season and the rival count, so the same state draws the same
    // sequence again.
    std::mt19937 random(std::uint32_t(season * 7919 + number));
    while (members < GROUP_SIZE) {
        ++number;
        // An even pick from two below to two above: around 6 gives 4 to 8, while around 0 the
        // negative picks are cut to 0 and the range is 0 to 2.
        const int strength = std::clamp(strengthAround - 2 + int(random() % 5), 0, 9);
        // The starting score follows the strength: 4 gives 80 to 99. Reported battles change the
        // score of the player who sent the result, so a rival keeps this one through the season.
        db.Run(
            "INSERT INTO entries (season, member, grp, name, rival, score, strings, times, hero, rank) VALUES "
            "(?, ?, ?, ?, 1, ?, 0, 0, ?, ?)",
            {season, "rival-" + std::to_string(season) + "-" + std::to_string(number), group,
             "Training Shade " + std::to_string(number), std::int64_t(strength * 20 + int(random() % 20)),
             RivalLoadout(number, strength), std::int64_t(strength)});
        ++members;
    }
}

// Does nothing for a player who already has an entry, so joining again neither refills the battles
// nor resets the score. ArenaEvent calls it just while battles run.
void Accounts::EnsureEntry(const User& user, std::int64_t season) {
    if (!db.Query("SELECT member FROM entries WHERE season = ? AND member = ?", {season, user.id}).empty()) return;
    const auto own = db.Query("SELECT hero, heroname, rank FROM users WHERE id = ?", {user.id});
    const std::string hero = AsText(own.at(0)[0]);
    // The display name stands in until set_my_hero has stored a hero name.
    const std::string name =
        own.at(0)[1] == DbValue(nullptr) || AsText(own.at(0)[1]).empty() ? user.displayName : AsText(own.at(0)[1]);
    db.Transaction([&] {
        // A group with a training rival to give way; else a new group, filled with rivals.
        const auto open = db.Query(
            "SELECT grp, member FROM entries WHERE season = ? AND rival = 1 ORDER BY grp, member LIMIT 1", {season});
        std::string group;
        // The player takes the rival's seat, which keeps the group at its size. An offer that
        // names this rival stays valid, because sendResult checks the name in the offer and not
        // the entry.
        if (!open.empty()) {
            group = AsText(open[0][0]);
            db.Run("DELETE FROM entries WHERE season = ? AND member = ?", {season, open[0][1]});
        } else {
            const auto groups = db.Query("SELECT COUNT(DISTINCT grp) FROM entries WHERE season = ?", {season});
            // Group names are unique within one season: the first is G1, and with G1 in place the
            // next is G2.
            group = "G" + std::to_string(AsInt(groups.at(0)[0]) + 1);
        }
        // Score and streak start at their default of 0. Hero, name and rank are copies made on
        // joining; set_my_hero refreshes the first two in the running season.
        db.Run(
            "INSERT INTO entries (season, member, grp, name, rival, times, hero, rank) VALUES (?, ?, ?, ?, 0, ?, ?, ?)",
            {season, user.id, group, name, std::int64_t(BATTLES_PER_SEASON), hero,
             std::max<std::int64_t>(0, AsInt(own.at(0)[2]))});
        // Lifts -1 to 0 on the first join and leaves higher ranks alone.
        db.Run("UPDATE users SET rank = MAX(rank, 0), maxrank = MAX(maxrank, 0) WHERE id = ?", {user.id});
        // Comes after the insert so that the new player is counted: a new group gets 29 rivals, a
        // group where one gave way gets none.
        FillGroup(season, group, RivalStrengthFor(hero));
    });
}

// Reports -1 for both values until the player first joins a season.
Json Accounts::RankInfo(const User& user) {
    const auto rows = db.Query("SELECT rank, maxrank FROM users WHERE id = ?", {user.id});
    return {{"rank", AsInt(rows.at(0)[0], -1)}, {"max", AsInt(rows.at(0)[1], -1)}};
}

// Event calls this with the mutex held and the user already known. Settling comes first, so that
// ranks and rewards read below include a season that has just ended.
Answer Accounts::ArenaEvent(const User& user, const std::string& key, const Json& attributes) {
    RollSeasons();
    const std::int64_t now = Now();
    const std::int64_t season = CurrentSeasonId();
    const int status = StatusAt(db, season, now);
    const bool battling = status == 0 || status == 1;
    // Start and end of the battles in milliseconds: "1767571200000:1768089600000" for season 1. It
    // follows the calendar even when an administrator has set another status.
    const std::string time = std::to_string(SeasonStart(season)) + ":" + std::to_string(SeasonStart(season) + OPEN_MS);
    // Runs the query anew at each call, which joinSeason relies on to see the row it has just
    // made. The result is empty for a player who has not joined; the columns are group, score,
    // streak and battles left.
    const auto entry = [&] {
        return db.Query("SELECT grp, score, strings, times FROM entries WHERE season = ? AND member = ?",
                        {season, user.id});
    };

    if (key == "getRankInfo") return Answer::Data({{"rank", RankInfo(user)}});

    if (key == "set_my_hero") {
        const std::string data = Text(attributes, "data");
        // The hero arrives as a text that holds JSON. It is parsed here just to check it and is
        // stored as it was sent.
        const Json parsed = Json::parse(data, nullptr, false);
        if (data.size() > MAX_HERO_BYTES || !parsed.is_object())
            return Answer::Error(400, "The hero is not readable", "BAD_HERO");
        std::string name = Text(attributes, "name");
        // A name that is missing or over 64 bytes is replaced, not refused.
        if (name.empty() || name.size() > 64) name = user.displayName;
        db.Run("UPDATE users SET hero = ?, heroname = ? WHERE id = ?", {data, name, user.id});
        // Opponents are served from entries, so a changed hero has to be copied there to be met
        // this season. Without an entry no row matches, and EnsureEntry copies the hero on
        // joining.
        db.Run("UPDATE entries SET hero = ?, name = ? WHERE season = ? AND member = ?", {data, name, season, user.id});
        return Answer::Data({{"saved", true}});
    }

    if (key == "checkJoinSeason") {
        Json data{{"outdate", IsOutdated(Text(attributes, "version"), options.oldestArenaVersion)},
                  {"Join", {{"current", !entry().empty()}, {"stat", STATUS[status]}, {"time", time}}},
                  {"svTime", now}};
        const auto reward = db.Query(
            "SELECT season, rank, change, place FROM rewards WHERE user = ? AND claimed = 0 ORDER BY season DESC "
            "LIMIT 1",
            {user.id});
        // This shows the newest waiting reward without claiming it. "reward" carries the change of
        // rank, 0 or 1, and "previndex" the place in the group.
        if (!reward.empty())
            data["reward"] = {{"season", AsInt(reward[0][0])},
                              {"rank", AsInt(reward[0][1])},
                              {"reward", AsInt(reward[0][2])},
                              {"previndex", AsInt(reward[0][3])}};
        return Answer::Data(data);
    }

    if (key == "joinSeason") {
        // Outside the battle days nobody is added, but the answer still describes the season.
        if (battling) EnsureEntry(user, season);
        Json data{{"svTime", now},
                  {"season",
                   {{"stat", STATUS[status]},
                    {"season", "Season " + std::to_string(season)},
                    {"id", season},
                    {"time", time}}}};
        const auto own = db.Query("SELECT hero, heroname, rank FROM users WHERE id = ?", {user.id});
        if (!AsText(own.at(0)[0]).empty())
            data["hero"] = {
                {"data", AsText(own[0][0])}, {"name", AsText(own[0][1])}, {"rank", std::to_string(AsInt(own[0][2]))}};
        // Read after the join above. "info" and "Times" are absent for a player without an entry.
        if (const auto row = entry(); !row.empty()) {
            data["info"] = {{"score", AsInt(row[0][1])},
                            {"season", season},
                            {"group", AsText(row[0][0])},
                            {"strings", AsInt(row[0][2])}};
            data["Times"] = AsInt(row[0][3]);
        }
        return Answer::Data(data);
    }

    if (key == "findCompetitor") {
        const auto row = entry();
        if (row.empty()) return Answer::Error(403, "Join the season first", "NOT_JOINED");
        if (!battling) return Answer::Error(403, "The season is over", "SEASON_OVER");
        if (AsInt(row[0][3]) <= 0) return Answer::Error(403, "No battles left this season", "NO_BATTLES");
        // The nearest in score of the others in the group, one of the three closest.
        const auto others = db.Query(
            "SELECT member, name, rank, hero FROM entries WHERE season = ? AND grp = ? AND member != ? AND hero IS NOT "
            "NULL AND hero != '' ORDER BY ABS(score - ?), member LIMIT 3",
            {season, row[0][0], user.id, row[0][1]});
        // Besides telling the client, this keeps the pick below from taking a remainder by zero.
        if (others.empty()) return Answer::Error(404, "No opponent is free", "NO_OPPONENT");
        // The clock makes the choice: with three candidates, 1767571200001 leaves a remainder of 1
        // and picks the second.
        const auto& pick = others[std::size_t(now % std::int64_t(others.size()))];
        // The battle is paid for when the opponent is handed out, so one that is broken off still
        // costs one of the ten. A new offer replaces the user's earlier one.
        db.Transaction([&] {
            db.Run("UPDATE entries SET times = times - 1 WHERE season = ? AND member = ?", {season, user.id});
            db.Run("INSERT OR REPLACE INTO offers (user, season, opponent, name) VALUES (?, ?, ?, ?)",
                   {user.id, season, pick[0], pick[1]});
        });
        return Answer::Data(
            {{"compertitor", {{"name", AsText(pick[1])}, {"rank", AsInt(pick[2])}, {"data", AsText(pick[3])}}}});
    }

    if (key == "sendResult") {
        const std::string result = Text(attributes, "result");
        const std::string competitor = Text(attributes, "competitor");
        if (result != "win" && result != "lose") return Answer::Error(400, "A result is win or lose", "BAD_RESULT");
        const auto offer = db.Query("SELECT season, name FROM offers WHERE user = ?", {user.id});
        // The name ends at the first '^', so "Ann^5" gives "Ann". Without that sign find returns
        // npos and the whole text is the name.
        const std::string name = competitor.substr(0, competitor.find('^'));
        // A result counts against an offer from findCompetitor of the same season; one left over
        // from last week is refused.
        if (offer.empty() || AsInt(offer[0][0]) != season || AsText(offer[0][1]) != name)
            return Answer::Error(403, "No battle with this opponent was handed out", "NO_BATTLE");
        const auto row = entry();
        if (row.empty()) return Answer::Error(403, "Join the season first", "NOT_JOINED");
        const bool win = result == "win";
        const std::int64_t streak = AsInt(row[0][2]);
        // A win brings 25 plus the wins already in a row: 25, then 26, then 27. A loss takes 10
        // and ends the run.
        const std::int64_t bonus = win ? streak + WIN_SCORE : -LOSS_SCORE;
        // The score stops at 0, while the answer and the history keep the full bonus: a loss at
        // score 4 gives 0 and is recorded as -10.
        const std::int64_t score = std::max<std::int64_t>(0, AsInt(row[0][1]) + bonus);
        const std::int64_t strings = win ? streak + 1 : 0;
        // The offer goes together with the score update, so one battle cannot be counted twice.
        db.Transaction([&] {
            db.Run("DELETE FROM offers WHERE user = ?", {user.id});
            db.Run("UPDATE entries SET score = ?, strings = ? WHERE season = ? AND member = ?",
                   {score, strings, season, user.id});
            db.Run("INSERT INTO history (season, user, competitor, result, score) VALUES (?, ?, ?, ?, ?)",
                   {season, user.id, competitor.substr(0, 128), result, bonus});
        });
        return Answer::Data({{"bonus", bonus}, {"score", score}, {"strings", strings}});
    }

    if (key == "getPVPHistory") {
        Json history = Json::array();
        // The newest 30 battles; "score" is what each one brought or cost, not the total after it.
        for (const auto& row : db.Query("SELECT season, score, competitor, result, seq FROM history WHERE user = ? "
                                        "ORDER BY seq DESC LIMIT 30",
                                        {user.id}))
            history.push_back({{"season", AsInt(row[0])},
                               {"score", AsInt(row[1])},
                               {"competitor", AsText(row[2])},
                               {"result", AsText(row[3])},
                               {"id", std::to_string(AsInt(row[4]))}});
        return Answer::Data({{"history", history}});
    }

    if (key == "getLeaderBoard") {
        const auto row = entry();
        if (row.empty()) return Answer::Error(403, "Join the season first", "NOT_JOINED");
        Json board = Json::array();
        // Rivals are listed like players, and no field tells them apart.
        for (const auto& member : db.Query("SELECT score, strings, member, grp, name FROM entries WHERE season = ? AND "
                                           "grp = ? ORDER BY score DESC, strings DESC, member",
                                           {season, row[0][0]}))
            board.push_back({{"score", AsInt(member[0])},
                             {"strings", AsInt(member[1])},
                             {"season", season},
                             {"id", AsText(member[2])},
                             {"group", AsText(member[3])},
                             {"name", AsText(member[4])}});
        return Answer::Data({{"leaderboard", board}});
    }

    if (key == "getReward") {
        // The newest reward is claimed first; older ones wait for further calls.
        const auto reward = db.Query(
            "SELECT season, rank FROM rewards WHERE user = ? AND claimed = 0 ORDER BY season DESC LIMIT 1", {user.id});
        if (reward.empty()) return Answer::Error(404, "No season reward waits", "NO_REWARD");
        // Claiming just sets the flag, as the rank already rose in RollSeasons. The count of
        // changed rows confirms that this call was the one to claim it.
        if (db.Run("UPDATE rewards SET claimed = 1 WHERE season = ? AND user = ? AND claimed = 0",
                   {reward[0][0], user.id}) == 0)
            return Answer::Error(404, "No season reward waits", "NO_REWARD");
        return Answer::Data({{"message", "Reward of season " + std::to_string(AsInt(reward[0][0])) + " claimed"}});
    }

    if (key == "changeSeasonStatus" || key == "resetTimesAttack") {
        if (!user.admin) return Answer::Error(403, "Only an administrator may do this", "NOT_ADMIN");
        if (key == "changeSeasonStatus") {
            const Json stat = attributes.value("stat", Json());
            // The status is used as an index into STATUS, so the range has to match that table. A
            // missing "stat" is null here and gets the same answer.
            if (!stat.is_number_integer() || stat.get<int>() < 0 || stat.get<int>() > 3)
                return Answer::Error(400, "stat is 0 (open), 1 (close), 2 (end) or 3 (stop)", "BAD_STATUS");
            // Holds for the current season alone; the next one follows the clock again. With 2 or
            // 3, the next arena event finds the season over and settles it.
            db.Run("INSERT INTO seasons (id, status) VALUES (?, ?) ON CONFLICT(id) DO UPDATE SET status = ?",
                   {season, stat.get<std::int64_t>(), stat.get<std::int64_t>()});
        } else {
            // Rivals keep their 0, as they start no battles themselves.
            db.Run("UPDATE entries SET times = ? WHERE season = ? AND rival = 0",
                   {std::int64_t(BATTLES_PER_SEASON), season});
        }
        return Answer::Data(Json::object());
    }

    if (key == "get_pvp_hero") {
        // A missing rank counts as 0. One of another type, such as text, throws, and Event answers
        // with BAD_ATTRIBUTES.
        const std::int64_t rank = attributes.value("rank", 0);
        const auto rows = db.Query(
            "SELECT heroname, rank, hero FROM users WHERE id != ? AND hero IS NOT NULL AND hero != '' ORDER BY "
            "ABS(rank - ?) LIMIT 1",
            {user.id, rank});
        // The search covers the registered users with a stored hero, not just the player's group,
        // and needs no joined season.
        if (rows.empty()) return Answer::Error(404, "No opponent is free", "NO_OPPONENT");
        return Answer::Data({{"name", AsText(rows[0][0])}, {"rank", AsInt(rows[0][1])}, {"data", AsText(rows[0][2])}});
    }

    return Answer::Error(400, "Unknown event", "UNKNOWN_EVENT");
}

}  // namespace Services::Backend
