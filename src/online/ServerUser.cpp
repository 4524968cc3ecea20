/*
 * Fills a user's cloud data index and arena rank from two independent backend requests. Each reply
 * handler holds only a weak reference and writes straight into the user if it still exists. The
 * index maps save file names, found through XLQServer, to upload ids, which Loader later reads and
 * replaces.
 */
#include "online/ServerUser.h"

#include "engine/platform/Log.h"
#include "online/BackendAccess.h"
#include "online/XLQServer.h"

using namespace Engine;
using nlohmann::json;
using Services::Backend::Reply;

ServerUser::ServerUser(std::string name, std::string id) : name(std::move(name)), id(std::move(id)) {}

namespace {

// Group name first, then its keys. The null ends a short row; Data1 and Data2 fill all six places
// and have none, so the loop over them also needs its limit of 6.
const char* const GROUPS[][6] = {
    {"Data0", "setting", nullptr},
    {"Data1", "weapon", "character", "skin", "user", "player"},
    {"Data2", "reward", "shop", "quest", "story", "tower"},
};

}  // namespace

void ServerUser::GetUserDataInfo() {
    // The user must be owned by a shared_ptr; otherwise this reference is empty and both replies
    // are ignored.
    std::weak_ptr<ServerUser> weak = weak_from_this();
    Online::Backend().LogEvent("xlq_evt_load_data", {}, [weak](const Reply& reply) {
        const auto user = weak.lock();
        if (!user) return;
        if (reply.HasErrors()) {
            Log::Info("Request Error");
            Log::Info("Data: {}", reply.errors.dump());
            return;
        }
        const json& data = reply.data;
        if (!data.is_object()) {
            Log::Info("cannot convert uData");
            Log::Info("--- Get userdata success ---");
            return;
        }
        for (const auto& group : GROUPS) {
            if (!data.contains(group[0]) || !data[group[0]].is_object()) {
                Log::Info("{} is null", group[0]);
                // An absent group keeps the entries it had.
                continue;
            }
            const json& values = data[group[0]];
            if (std::string_view(group[0]) == "Data0") {
                // An integer 3 is kept as "3"; a version of any other type becomes an empty
                // string.
                const bool hasVersion = values.contains("version") && values["version"].is_number_integer();
                user->dataIDs["version"] = hasVersion ? std::to_string(values["version"].get<int>()) : "";
            }
            for (int i = 1; i < 6 && group[i]; ++i) {
                // A key without a string id gets an empty one, which Loader takes as no cloud
                // copy.
                const auto member = values.find(group[i]);
                user->dataIDs[XLQServer::FileOfKey(group[i])] =
                    member != values.end() && member->is_string() ? member->get<std::string>() : "";
            }
        }
        if (data.contains("Data3") && data["Data3"].is_object()) {
            user->rank = data["Data3"].value("rank", 0);
        } else {
            user->rank = 0;
            Log::Info("Data3 is null");
        }
        Log::Info("--- Get userdata success ---");
    });

    Online::Backend().LogEvent("getRankInfo", {}, [weak](const Reply& reply) {
        const auto user = weak.lock();
        if (!user) return;
        if (!reply.HasErrors() && reply.data.is_object() && reply.data.contains("rank") &&
            reply.data["rank"].is_object()) {
            user->rank = reply.data["rank"].value("rank", -1);
            user->highestRank = reply.data["rank"].value("max", -1);
            return;
        }
        if (!reply.HasErrors()) Log::Error("Error get user's rank");
        user->rank = user->highestRank = -1;
    });
}
