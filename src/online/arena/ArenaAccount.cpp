#include "online/arena/ArenaAccount.h"

#include <algorithm>

#include "online/ServerUser.h"
#include "online/XLQServer.h"

namespace XLQ::Online {

std::optional<ArenaAccount> SignedInAccount() {
    if (!XLQServer::Exists()) return std::nullopt;
    const auto user = XLQServer::Instance().MyUser();
    if (!user) return std::nullopt;
    // The index lists every save file once it has been read; only an upload id makes a copy.
    const bool hasCloudCopy = std::ranges::any_of(
        user->dataIDs, [](const auto& entry) { return entry.first != "version" && !entry.second.empty(); });
    return ArenaAccount{user->id, user->name, user->rank, user->highestRank, hasCloudCopy};
}

}  // namespace XLQ::Online
