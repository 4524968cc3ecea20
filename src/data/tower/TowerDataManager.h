#pragma once

#include "data/save/RecordManager.h"

namespace XLQ::Data {

struct TowerData final : DataObject {
    static constexpr std::string_view SERIAL_NAME = "XLQ.Data.TowerData";
    std::string_view SerialName() const override { return SERIAL_NAME; }

    void Serialize(Engine::Serial::Members& members) override {
        members("lastTimeJoinTower", lastTimeJoinTower);
        members("firstClearHighestLevel", firstClearHighestLevel);
        members("dailyHighestLevel", dailyHighestLevel);
    }

    Engine::DateTime lastTimeJoinTower;  ///< Only carried by the file.
    int firstClearHighestLevel = 0;
    int dailyHighestLevel = 0;  ///< Only carried by the file.
};

/// How high the player has climbed the tower.
class TowerDataManager final : public RecordManager<TowerData> {
public:
    static constexpr std::string_view TOWER_DATA_FILE = "TowerData.binary";

    TowerDataManager();

    /// The highest floor ever cleared; 0 before the first.
    int FirstClearHighestLevel() const { return record.firstClearHighestLevel; }
    /// Records a cleared floor, which never lowers the highest one.
    void AchieveTowerLevel(int floorId);
    /// For the cheat panel: sets the highest floor to anything.
    void SetHighestFloorLevel(int levelId);
};

}  // namespace XLQ::Data
