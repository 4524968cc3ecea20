#pragma once

#include <map>
#include <memory>
#include <string>

/// The signed-in backend account as the game sees it: its name and id, its arena rank, and the cloud data index,
/// which names the upload of the last cloud copy of each save file (by file name, plus "version").
class ServerUser : public std::enable_shared_from_this<ServerUser> {
public:
    ServerUser(std::string name, std::string id);

    /// Asks for the data index and the arena rank at once; either answer may come first. Answers that arrive after
    /// the user was dropped change nothing.
    void GetUserDataInfo();

    std::string name;
    std::string id;
    int rank = -1;
    int highestRank = -1;
    std::map<std::string, std::string> dataIDs;
};

/// The groups of the data index reply, by the cloud keys each holds.
struct PackData0 {
    std::string version, setting;
};
struct PackData1 {
    std::string weapon, character, skin, user, player;
};
struct PackData2 {
    std::string reward, shop, quest, story, tower;
};

struct AccountConfig {
    static constexpr const char* ACCOUNT_NAME = "account_name";
    static constexpr const char* ACCOUNT_PASS = "account_pass";
    static constexpr const char* DATA_VERSION = "data_version";
};
