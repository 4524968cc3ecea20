/*
 * Turns game requests into backend calls and flattens each reply into a small JSON answer for the
 * caller's action. Sign-up and login use the backend's register and authenticate calls; the arena
 * requests pass Ready first and then go through Send as named events, whose errors are looked at
 * before any data is copied. Those requests depend on mUser, which a successful login creates, and
 * on the availability that the backend reports. Callbacks hold a Ref to this object and drop a
 * reply that comes after it is gone. Backup and restore are handed to Loader together with the
 * signed-in user.
 */
#include "online/XLQServer.h"

#include <chrono>

#include "data/stats/HeroAttributeSet.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "online/BackendAccess.h"
#include "online/Loader.h"
#include "online/ServerUser.h"

using namespace Engine;
using nlohmann::json;
using Services::Backend::Attribute;
using Services::Backend::Reply;

namespace {

json Failure(std::string message) {
    // Two inner pairs that each start with a string make the JSON library build an object here,
    // not an array of arrays.
    return {{"result", false}, {"message", std::move(message)}};
}

// Gives an empty text when the errors hold no string "message". A caller that must show something
// has to supply its own words, as FindCompetitorHeroAttribute does.
std::string ErrorsMessage(const json& errors) {
    if (errors.is_object() && errors.contains("message") && errors["message"].is_string())
        return errors["message"].get<std::string>();
    return "";
}

/// A member as a nullable value: null when absent or not of the kind.
json NullableInt(const json& object, const char* key) {
    // Fractions and texts are refused, so 3.0 and "3" both come back as null. The key still
    // appears in the caller's answer, with null as its value.
    if (object.is_object() && object.contains(key) && object[key].is_number_integer())
        return object[key].get<std::int32_t>();
    return nullptr;
}

// Same test as NullableInt, but it keeps 64 bits for times in milliseconds: 1700000000000 would
// not fit into 32.
json NullableInt64(const json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object[key].is_number_integer())
        return object[key].get<std::int64_t>();
    return nullptr;
}

// Only a real JSON boolean counts; 0, 1 and "true" give null.
json NullableBool(const json& object, const char* key) {
    if (object.is_object() && object.contains(key) && object[key].is_boolean()) return object[key].get<bool>();
    return nullptr;
}

// Strings come back without quotes and other values as their JSON text, so 12 becomes "12" and an
// object its serialized form. Missing and null members both give an empty text.
std::string Text(const json& object, const char* key) {
    if (object.is_object() && object.contains(key)) {
        if (object[key].is_string()) return object[key].get<std::string>();
        if (!object[key].is_null()) return object[key].dump();
    }
    return "";
}

/// Throws when the member is missing, as reading a reply that lacks it does.
const json& Required(const json& object, const char* key) {
    // The test has to come before the lookup, since operator[] on a const JSON object must not be
    // used with a missing key. The returned reference points into the object and is good only as
    // long as that object lives.
    if (!object.is_object() || !object.contains(key)) throw std::runtime_error(fmt::format("missing \"{}\"", key));
    return object[key];
}

// A null member counts as present here and comes back as the text "null", whereas Text turns it
// into an empty one.
std::string RequiredText(const json& object, const char* key) {
    const auto& value = Required(object, key);
    return value.is_string() ? value.get<std::string>() : value.dump();
}

int RequiredInt(const json& object, const char* key) {
    const auto& value = Required(object, key);
    // A wrong kind throws just like a missing member, so no default can pass for a real value.
    if (!value.is_number_integer()) throw std::runtime_error(fmt::format("\"{}\" is not a number", key));
    return value.get<std::int32_t>();
}

// A member of the wrong kind falls back in the same way as a missing one, because NullableInt
// gives null for both.
int IntOr(const json& object, const char* key, int otherwise) {
    const auto value = NullableInt(object, key);
    return value.is_null() ? otherwise : value.get<int>();
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& XLQServer::KeyFileTable() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The vector keeps the order written here; a map would sort the entries by key.
    static const std::vector<std::pair<std::string, std::string>> table{
        {"story", "StoryData.binary"},      {"player", "PlayerResource.binary"},
        {"setting", "SettingData.binary"},  {"reward", "RewardData.binary"},
        {"tower", "TowerData.binary"},      {"character", "CharacterData.binary"},
        {"quest", "DailyQuestData.binary"}, {"user", "UserData.binary"},
        {"weapon", "WeaponDataNew.binary"}, {"skin", "SkinChatacterData.binary"},
        {"shop", "ShopItemData.binary"},
    };
    return table;
}

// Searches the table from the front: "tower" gives "TowerData.binary".
std::string XLQServer::FileOfKey(const std::string& key) {
    for (const auto& [cloudKey, file] : KeyFileTable())
        if (cloudKey == key) return file;
    return "";
}

void XLQServer::OnCreated() {
    Owner().KeepAcrossScenes();
    // Copies the table into the public map, where the entries are sorted by key and no longer in
    // transfer order.
    for (const auto& [key, file] : KeyFileTable()) idKeys[key] = file;
    // The listener stays with the backend and may be called after this object is gone, so it holds
    // a Ref that it can test, not a bare pointer.
    Ref<XLQServer> self(this);
    Online::Backend().AddAvailabilityListener([self](bool value) {
        if (self) self->HandleBackendAvailable(value);
    });
}

// When this returns false, the action has already been answered, before the request method
// returns. The caller must then leave at once, or the action would be answered twice. After true,
// mUser is not null and may be dereferenced.
bool XLQServer::Ready(const ResultAction& action) {
    if (mUser && available) return true;
    if (action) action(Failure("need login"));
    return false;
}

void XLQServer::Send(const std::string& eventKey, std::vector<Attribute> attributes,
                     std::function<void(const json& data, const json& errors)> read) {
    // The reply comes later, so the callback owns read and checks that this object still lives. If
    // it does not, read is skipped and the caller's action is not run.
    Ref<XLQServer> self(this);
    Online::Backend().LogEvent(eventKey, std::move(attributes), [self, read = std::move(read)](const Reply& reply) {
        if (!self) return;
        Log::Guard([&] { read(reply.data, reply.errors); });
    });
}

void XLQServer::RequestSignUp(const std::string& username, const std::string& password, const std::string& fullName,
                              const std::string& /*email: not sent*/, ResultAction action) {
    // Ready cannot be used here, because it also asks for a signed-in user and a new player has
    // none yet.
    if (!available) {
        if (action) action(Failure("Server not available!"));
        return;
    }
    // An empty full name is replaced by the user name, so the account gets a display name whenever
    // a user name is given.
    const std::string displayName = fullName.empty() ? username : fullName;
    Ref<XLQServer> self(this);
    Online::Backend().Register(displayName, username, password, [self, action](const Reply& reply) {
        if (!self) return;
        if (reply.HasErrors()) {
            // The caller gets the whole error object as JSON text, not just its "message" member.
            const std::string errors = reply.errors.dump();
            Log::Info("[XLQ]Error register: {}", errors);
            if (action) action(Failure(errors));
            return;
        }
        Log::Info("[XLQServer] registered: {}", Text(reply.data, "displayName"));
        // Registering sets neither userLogin nor mUser; a login has to follow before the arena
        // requests work.
        if (action) action({{"result", true}, {"message", "register success"}});
    });
}

// As in sign-up, only the backend's availability is asked for. A second login replaces the user of
// the first.
void XLQServer::RequestLogin(const std::string& username, const std::string& password, ResultAction action) {
    if (!available) {
        if (action) action(Failure("Server not available!"));
        return;
    }
    Ref<XLQServer> self(this);
    Online::Backend().Authenticate(username, password, [self, username, action](const Reply& reply) {
        if (!self) return;
        if (reply.HasErrors()) {
            Log::Info("[XLQServer]Error login:{}", username);
            // Whatever error the backend reports, the caller is told this one text.
            if (action) action(Failure("username or password is wrong"));
            return;
        }
        const std::string id = Text(reply.data, "userId");
        self->userLogin = true;
        // The action runs while userLogin is already true but mUser still has its earlier value.
        // On a first login, an arena request made from inside the action would be answered with
        // "need login"; work that needs the user belongs in onActiveUser.
        if (action) action({{"result", true}, {"id", id}, {"message", "login success"}});
        // The action may have destroyed this object, so it is tested again before its members are
        // touched.
        if (!self) return;
        // Code that still holds the previous user's shared pointer keeps that old object.
        self->mUser = std::make_shared<ServerUser>(Text(reply.data, "displayName"), id);
        if (!self->onActiveUser.IsEmpty()) self->onActiveUser.Raise();
        // A listener may have signed out or destroyed this object during the event, so both are
        // tested once more.
        if (self && self->mUser) self->mUser->GetUserDataInfo();
    });
}

void XLQServer::ClearnUser() {
    userLogin = false;
    // Drops only this object's share; the user lives on while others hold a pointer from MyUser.
    mUser.reset();
    // The local state is cleared in any case. The backend is told only while the runtime exists,
    // so a call during shutdown does not reach for it.
    if (Runtime::Exists()) Online::Backend().SignOut();
}

void XLQServer::SaveMyHeroAttribute(const XLQ::HeroAttributeSet& myHero, ResultAction action) {
    if (!Ready(action)) return;
    // The account's name and rank travel beside the loadout, and the reply's data is ignored: only
    // the presence of errors decides the answer.
    Send("set_my_hero", {{"name", mUser->name}, {"rank", std::int64_t(mUser->rank)}, {"data", myHero.ToJson()}},
         [action](const json&, const json& errors) {
             if (!action) return;
             if (!errors.is_null())
                 action(Failure("save heroatribute error"));
             else
                 action({{"result", true}, {"message", "save heroatribute success"}});
         });
}

namespace {

/// The opponent of a "get_pvp_hero" or "findCompetitor" reply.
void AnswerCompetitor(const json& source, const XLQServer::ResultAction& action) {
    json result;
    // Only the building of the answer is inside the try. If the action itself threw inside it, the
    // catch would lead to a second answer. A missing member, a null source or a rank that is not
    // an integer ends as "Exception".
    try {
        result = {{"result", true},
                  {"name", RequiredText(source, "name")},
                  {"rank", RequiredInt(source, "rank")},
                  {"data", RequiredText(source, "data")}};
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        result = Failure("Exception");
    }
    if (action) action(result);
}

}  // namespace

void XLQServer::GetCompetitorHeroAttribute(int myRank, ResultAction action) {
    if (!Ready(action)) return;
    // Here the reply itself is the opponent, with name, rank and data at its top level.
    Send("get_pvp_hero", {{"rank", std::int64_t(myRank)}}, [action](const json& data, const json& errors) {
        if (!errors.is_null()) {
            if (action) action(Failure("load heroatribute error"));
            return;
        }
        AnswerCompetitor(data, action);
    });
}

void XLQServer::FindCompetitorHeroAttribute(ResultAction action) {
    if (!Ready(action)) return;
    Send("findCompetitor", {}, [action](const json& data, const json& errors) {
        if (!errors.is_null()) {
            const std::string message = ErrorsMessage(errors);
            // The backend's own message is preferred; the fixed text is used when that is empty.
            if (action) action(Failure(message.empty() ? "load heroatribute error" : message));
            return;
        }
        // The opponent is nested one level deeper in this reply, under a key that must be spelled
        // exactly so. Without it, a null value goes on and AnswerCompetitor answers with a
        // failure.
        AnswerCompetitor(data.is_object() && data.contains("compertitor") ? data["compertitor"] : json(), action);
    });
}

std::string XLQServer::VersionText(const std::string& platform, const std::string& appVersion) {
    if (platform == "Android") return "Android:" + appVersion;
    // Both names for the platform share one prefix, so "iOS" with "1.2" gives "IPhonePlayer:1.2".
    if (platform == "iOS" || platform == "IPhonePlayer") return "IPhonePlayer:" + appVersion;
    return "";
}

void XLQServer::CheckJoinSeason(ResultAction action) {
    if (!Ready(action)) return;
    const std::string version = VersionText(Device::Platform(), Device::AppVersion());
    Send("checkJoinSeason", {{"version", version}}, [action](const json& data, const json& errors) {
        // The reply changes nothing in this object, so without an action there is no work left.
        if (!action) return;
        if (!errors.is_null()) return action(Failure(ErrorsMessage(errors)));
        json result{{"result", true}};
        const json outdate = NullableBool(data, "outdate");
        // "outdate" is a boolean in every successful answer, false when the reply lacks it.
        result["outdate"] = outdate.is_null() ? json(false) : outdate;
        if (data.is_object() && data.contains("Join") && data["Join"].is_object()) {
            const auto& join = data["Join"];
            // PvpDataManager takes the season from these three keys only when none is missing or
            // null. A "current" that is no boolean becomes null and so makes it skip all three.
            // Note that "stat" is renamed to "state".
            result["current"] = NullableBool(join, "current");
            result["state"] = Text(join, "stat");
            result["time"] = Text(join, "time");
        }
        if (data.is_object() && data.contains("svTime")) result["svTime"] = NullableInt64(data, "svTime");
        if (data.is_object() && data.contains("reward") && data["reward"].is_object()) {
            const auto& reward = data["reward"];
            // Unreadable members stay null, not 0, so the reader can tell a missing reward from a
            // reward numbered 0.
            result["reward"] = {{"season", NullableInt(reward, "season")},
                                {"rank", NullableInt(reward, "rank")},
                                {"reward", NullableInt(reward, "reward")},
                                {"previndex", NullableInt(reward, "previndex")}};
        }
        action(result);
    });
}

void XLQServer::GetSeasonInfo(ResultAction action) {
    if (!Ready(action)) return;
    Send("joinSeason", {}, [action](const json& data, const json& errors) {
        if (!action) return;
        if (!errors.is_null()) return action(Failure(ErrorsMessage(errors)));
        json result{{"result", true}};
        // A reply that is no object still counts as a success, but without "season", which the
        // reader takes as no season information.
        if (!data.is_object()) return action(result);
        if (data.contains("hero") && data["hero"].is_object()) {
            const auto& hero = data["hero"];
            // Text also accepts a number or an object: a rank of 5 becomes "5", and hero data sent
            // as an object becomes JSON text that can be parsed again.
            result["hero"] = {{"data", Text(hero, "data")}, {"name", Text(hero, "name")}, {"rank", Text(hero, "rank")}};
        }
        if (data.contains("svTime")) result["svTime"] = NullableInt64(data, "svTime");
        if (data.contains("season") && data["season"].is_object()) {
            const auto& season = data["season"];
            // Two members change their names on the way: "stat" becomes "status" and "season"
            // becomes "name".
            result["season"] = {{"status", Text(season, "stat")},
                                {"name", Text(season, "season")},
                                {"id", NullableInt(season, "id")},
                                {"time", Text(season, "time")}};
        }
        if (data.contains("info") && data["info"].is_object()) {
            const auto& info = data["info"];
            result["info"] = {{"score", NullableInt(info, "score")},
                              {"season", NullableInt(info, "season")},
                              {"group", Text(info, "group")},
                              {"strings", NullableInt(info, "strings")}};
            // Read from the top level of the reply with a capital letter, but passed on only
            // together with "info". Without that block the answer has no "times", and
            // PvpDataManager falls back to 0.
            result["times"] = IntOr(data, "Times", 0);
        }
        action(result);
    });
}

std::string XLQServer::CompetitorText(const std::string& competitor) {
    using namespace std::chrono;
    // A calendar date can be built only from a time point in whole days, so the time of day is cut
    // off first.
    const year_month_day date(floor<days>(Clock::Now()));
    // The casts print plain numbers without leading zeros, as in 5/3 and not 05/03.
    return fmt::format("{}^{}/{}/{}", competitor, unsigned(date.day()), unsigned(date.month()), int(date.year()));
}

void XLQServer::SendPVPResult(bool win, const std::string& competitor, ResultAction action) {
    if (!Ready(action)) return;
    Send("sendResult", {{"result", std::string(win ? "win" : "lose")}, {"competitor", CompetitorText(competitor)}},
         [action](const json& data, const json& errors) {
             if (!action) return;
             if (!errors.is_null()) return action(Failure(ErrorsMessage(errors)));
             // Values that the reply lacks are null, which keeps them apart from a true 0.
             action({{"result", true},
                     {"bonus", NullableInt(data, "bonus")},
                     {"score", NullableInt(data, "score")},
                     {"strings", NullableInt(data, "strings")}});
         });
}

void XLQServer::GetPVPHistory(ResultAction action) {
    if (!Ready(action)) return;
    Send("getPVPHistory", {}, [action](const json& data, const json& errors) {
        if (!errors.is_null()) {
            if (action) action(Failure(ErrorsMessage(errors)));
            return;
        }
        json result{{"result", true}};
        // A reply without a history array is still a success: "hashistory" is false and the
        // "history" key is left out.
        const bool has = data.is_object() && data.contains("history") && data["history"].is_array();
        result["hashistory"] = has;
        std::size_t rows = 0;
        if (has) {
            json list = json::array();
            // A row that is not an object is kept as an entry with zeros and empty texts, so the
            // list is as long as the array received.
            for (const auto& row : data["history"])
                list.push_back({{"season", IntOr(row, "season", 0)},
                                {"score", IntOr(row, "score", 0)},
                                {"competitor", Text(row, "competitor")},
                                {"result", Text(row, "result")},
                                {"id", Text(row, "id")}});
            // The size must be read before the list is moved away in the next step.
            rows = list.size();
            result["history"] = std::move(list);
        }
        Log::Info("History: {} {}", rows, has ? "True" : "False");
        if (action) action(result);
    });
}

void XLQServer::GetLeaderBoard(ResultAction action) {
    if (!Ready(action)) return;
    Send("getLeaderBoard", {}, [action](const json& data, const json& errors) {
        json result;
        if (!errors.is_null()) {
            // Unlike in GetPVPHistory, a reply without the list is a failure here, with its own
            // message.
            result = Failure(ErrorsMessage(errors));
        } else if (data.is_object() && data.contains("leaderboard") && data["leaderboard"].is_array()) {
            json list = json::array();
            for (const auto& row : data["leaderboard"])
                list.push_back({{"score", IntOr(row, "score", 0)},
                                {"strings", IntOr(row, "strings", 0)},
                                {"season", IntOr(row, "season", 0)},
                                {"id", Text(row, "id")},
                                {"group", Text(row, "group")},
                                {"name", Text(row, "name")}});
            result = {{"result", true}, {"list", std::move(list)}};
        } else {
            result = Failure("Do not contain list");
        }
        if (action) action(result);
        // The action gets the result by const reference, so it is still whole when it is logged.
        Log::Info("{}", result.dump());
    });
}

void XLQServer::SendGetRewarded(ResultAction action) {
    if (!Ready(action)) return;
    Send("getReward", {}, [action](const json& data, const json& errors) {
        if (!action) return;
        if (!errors.is_null()) return action(Failure(ErrorsMessage(errors)));
        // The message is empty when the reply has none; that is still a success.
        action({{"result", true}, {"message", Text(data, "message")}});
    });
}

void XLQServer::SendChangeSeasonState(int state, ResultAction action) {
    if (!Ready(action)) return;
    Send("changeSeasonStatus", {{"stat", std::int64_t(state)}}, [action](const json&, const json& errors) {
        // Success means just that the reply carried no errors; its data is not looked at.
        if (action) action({{"result", errors.is_null()}});
    });
}

void XLQServer::SendResetTurnAttack(ResultAction action) {
    if (!Ready(action)) return;
    Send("resetTimesAttack", {}, [action](const json&, const json& errors) {
        if (action) action({{"result", errors.is_null()}});
    });
}

void XLQServer::RequestSaveBinData(ProgressUpdate progress) {
    // There is no ResultAction to answer, so Ready is not used: the call ends silently and
    // progress is not called.
    if (!mUser || !available) return;
    auto& loader = Loader::Instance();
    // Added before the transfer starts, so that the callback can hear of the first step. It joins
    // the callbacks already in the list.
    if (progress) loader.OnProgressUpdate.push_back(std::move(progress));
    loader.OnSaveData(mUser);
}

void XLQServer::RequestLoadBinData(ProgressUpdate progress) {
    // A restore needs the ids of the uploaded files. While dataIDs is empty there is nothing to
    // ask for, a test that the backup does without.
    if (!mUser || !available || mUser->dataIDs.empty()) return;
    auto& loader = Loader::Instance();
    if (progress) loader.OnProgressUpdate.push_back(std::move(progress));
    loader.OnLoadData(mUser);
}
