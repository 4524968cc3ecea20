/*
 * Names the entry points of a tower floor and pairs each with the text that stands for it in
 * content.
 */
#pragma once

#include "engine/content/EnumNames.h"

namespace XLQ::Combat::Tower {

/// The six places where enemies enter a tower floor.
enum class SpawnPositionId { Ground1, Ground2, Ground3, Above1, Above2, Above3 };

constexpr auto EnumNames(SpawnPositionId) {
    using enum SpawnPositionId;
    // A new position needs its own pair here, since the list does not follow the enumeration;
    // to_array takes the length from the pairs.
    return std::to_array<Engine::Named<SpawnPositionId>>({{"Ground1", Ground1},
                                                          {"Ground2", Ground2},
                                                          {"Ground3", Ground3},
                                                          {"Above1", Above1},
                                                          {"Above2", Above2},
                                                          {"Above3", Above3}});
}

}  // namespace XLQ::Combat::Tower
