#pragma once

#include <functional>
#include <string>

#include "engine/scene/System.h"

namespace XLQ::Data {

/// What the record managers ask of the layers above and beside them, which set these at start.
/// Reach it with `Engine::GetSystem<DataLinks>()`. Left alone, it is a game with no ads, analytics or screens.
struct DataLinks final : Engine::System {
    /// Whether a rewarded video is ready. Asking may start the load of one, so ask only when it matters.
    std::function<bool()> isVideoRewardAvailable = [] { return false; };
    std::function<void(const std::string& name)> logEvent = [](const std::string&) {};
    /// Told of every new highest floor; analytics chooses the ones it reports.
    std::function<void(int floor)> logFirstClearTowerEvent = [](int) {};
    /// Shows a notice with one button.
    std::function<void(const std::string& title, const std::string& text)> showNotice = [](auto&, auto&) {};
};

}  // namespace XLQ::Data
