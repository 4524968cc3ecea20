/*
 * Reads the tower's ticket and floor designs, prices replays by floor kind and looks floors up by
 * number.
 */
#include "data/tower/TowerConfig.h"

namespace XLQ::Data {

void TowerConfig::Describe(Engine::Fields& fields) {
    fields.Required("clearTicket", clearTicket)("towerLevelConfigs", towerLevelConfigs);
}

AssetStruct TowerConfig::GetTicketRequireForReplayTower(int towerId) const {
    // Floor 10 costs 3, floor 5 costs 2 and floor 7 costs 1.
    if (IsBossLevel(towerId)) return clearTicket.WithValue(3);
    return clearTicket.WithValue(IsMiniBossLevel(towerId) ? 2 : 1);
}

const Combat::Tower::TowerLevelConfig& TowerConfig::GetTowerLevelConfig(int level) const {
    // The limit is the number of authored floors, not MAX_AVAILABLE_FLOOR.
    if (level < 1 || level > std::ssize(towerLevelConfigs))
        throw std::out_of_range(fmt::format("Tower Level null: {}", level));
    return *towerLevelConfigs[level - 1];
}

}  // namespace XLQ::Data
