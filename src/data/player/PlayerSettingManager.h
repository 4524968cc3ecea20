/*
 * Keeps three on/off flags in one record with a file of its own. Reads come straight from the
 * record in memory, while each setter hands a reference to its flag to one private helper, which
 * assigns the value and then saves the whole record.
 */
#pragma once

#include "data/save/RecordManager.h"

namespace XLQ::Data {

struct PlayerSettingData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.PlayerSettingData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override {
        members("isMuteSound", isMuteSound)("isMuteMusic", isMuteMusic)("hasShowStoryMovie", hasShowStoryMovie);
    }

    bool isMuteSound = false;
    bool isMuteMusic = false;
    bool hasShowStoryMovie = false;
};

/// The mute switches, and whether the intro movie has been shown. Every setter saves.
class PlayerSettingManager final : public RecordManager<PlayerSettingData> {
public:
    static constexpr std::string_view SETTING_DATA_FILE = "SettingData.binary";

    PlayerSettingManager() : RecordManager(SETTING_DATA_FILE, "PlayerSettingData Error: ") {}

    bool IsMuteSound() const { return record.isMuteSound; }
    void SetIsMuteSound(bool value) { Store(record.isMuteSound, value); }
    bool IsMuteMusic() const { return record.isMuteMusic; }
    void SetIsMuteMusic(bool value) { Store(record.isMuteMusic, value); }
    bool HasShowStoryMovie() const { return record.hasShowStoryMovie; }
    void SetHasShowStoryMovie(bool value) { Store(record.hasShowStoryMovie, value); }

private:
    // `flag` has to refer to a member of `record`, because that is what gets saved. The save runs
    // even when the value is unchanged.
    void Store(bool& flag, bool value) {
        flag = value;
        SaveData();
    }
};

}  // namespace XLQ::Data
