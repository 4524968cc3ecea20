/*
 * Sets three callbacks on the shared DataLinks system, so that the data code reaches AdsManager
 * and GameAnalytics through plain functions; calling it again just sets them anew.
 */
#include "online/OnlineLinks.h"

#include "data/save/DataLinks.h"
#include "online/AdsManager.h"
#include "online/GameAnalytics.h"

namespace Online {

void LinkDataToOnlineClients() {
    auto& links = Engine::GetSystem<XLQ::Data::DataLinks>();
    // The records name no placement.
    links.isVideoRewardAvailable = [] { return AdsManager::IsVideoRewardAvailable(""); };
    links.logEvent = [](const std::string& name) { GameAnalytics::LogEvent(name); };
    links.logFirstClearTowerEvent = [](int floor) { GameAnalytics::LogFirstClearTowerEvent(floor); };
}

}  // namespace Online
