#pragma once

namespace Online {

/// Points the record managers' links at the ads and analytics clients, so that the reward records ask the real ad
/// network whether a video is ready and the progress records report their analytics events. Call it once at start.
void LinkDataToOnlineClients();

}  // namespace Online
