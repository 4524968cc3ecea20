#pragma once

#include <string_view>

/// What the menus share about room in the gear bag.
namespace XLQ::Entry::Common {

inline constexpr std::string_view GEAR_BAG_FULL_TITLE = "GEAR BAG FULL";

/// Whether the gear bag has room for `incoming` more pieces. When it has not, a notice says so and nothing else
/// happens: ask before anything changes, so that a piece that does not fit is never taken from where it is.
bool HasGearBagRoomOrSay(int incoming);

}  // namespace XLQ::Entry::Common
