/*
 * Updates the highest cleared tower floor and saves it.
 */
#include "data/tower/TowerDataManager.h"

#include "data/save/DataLinks.h"
#include "engine/platform/Log.h"

namespace XLQ::Data {

TowerDataManager::TowerDataManager() : RecordManager(TOWER_DATA_FILE, "TowerData Error: ") {}

void TowerDataManager::AchieveTowerLevel(int floorId) {
    // Strictly greater, so replaying the highest floor logs no second first clear, though the save
    // below still runs.
    if (floorId > record.firstClearHighestLevel) {
        record.firstClearHighestLevel = floorId;
        Engine::GetSystem<DataLinks>().logFirstClearTowerEvent(floorId);
        Engine::Log::Info("Submit Tower Record {}", floorId);
    }
    SaveData();
}

void TowerDataManager::SetHighestFloorLevel(int levelId) {
    // Unlike AchieveTowerLevel, this can lower the record and logs no event.
    record.firstClearHighestLevel = levelId;
    SaveData();
}

}  // namespace XLQ::Data
