#pragma once

#include <optional>
#include <string>

#include "data/save/RecordManager.h"

namespace XLQ::Data {

struct UserData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.UserData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override {
        members("userName", userName)("avatarId", avatarId)("isRated", isRated);
    }

    std::optional<std::string> userName;
    std::optional<std::string> avatarId;
    bool isRated = false;
};

/// Remembers whether the player has answered the rating prompt.
class UserManager final : public RecordManager<UserData> {
public:
    static constexpr std::string_view USER_DATA_FILE = "UserData.binary";

    UserManager() : RecordManager(USER_DATA_FILE, "UserData Error: ") {}

    bool IsRated() const { return record.isRated; }

    /// Switches the flag on, whatever is passed: an answer cannot be taken back.
    void SetIsRated(bool /*value*/) {
        if (record.isRated) return;
        record.isRated = true;
        SaveData();
    }
};

}  // namespace XLQ::Data
