#pragma once

#include <string_view>

namespace XLQ::Entry::Tower {

/// The tower menu's words.
struct TowerWords {
    static constexpr std::string_view FLOOR_WORD = "Floor";
    /// The info box's heading, the floor's number in red.
    static constexpr std::string_view FLOOR = "Floor <color=red>{0}</color>";
};

}  // namespace XLQ::Entry::Tower
