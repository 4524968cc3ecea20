#pragma once

#include "engine/content/EnumNames.h"

namespace XLQ::Segment {

/// What a level piece is to the stage. The stage counts the mission kinds and hands loot to the stage model.
enum class SegmentObjectType {
    None = 0,
    Trap = 1,
    Enemy = 2,
    CheckPoint = 3,
    MissionSoul = 4,
    MissionToken = 5,
    LootItem = 6
};

constexpr auto EnumNames(SegmentObjectType) {
    using enum SegmentObjectType;
    return std::to_array<Engine::Named<SegmentObjectType>>({{"None", None},
                                                            {"Trap", Trap},
                                                            {"Enemy", Enemy},
                                                            {"CheckPoint", CheckPoint},
                                                            {"MissionSoul", MissionSoul},
                                                            {"MissionToken", MissionToken},
                                                            {"LootItem", LootItem}});
}

}  // namespace XLQ::Segment
