#pragma once

#include <optional>
#include <string>

namespace XLQ::Online {

/// What the arena and the settings need to know of the signed-in backend account.
struct ArenaAccount {
    std::string id;    ///< The backend's user id.
    std::string name;  ///< The account's display name.
    int rank = -1;     ///< The arena rank id; -1 while not known.
    int highestRank = -1;
    bool hasCloudCopy = false;  ///< A cloud backup of the save files exists.
};

/// The signed-in account, or nothing while no one is signed in.
std::optional<ArenaAccount> SignedInAccount();

}  // namespace XLQ::Online
