#pragma once

#include "engine/content/EnumNames.h"

namespace Engine {
class Node;
}

namespace XLQ::Story {

/// What earns a star. `Time` (whole seconds) and `LifeUsed` are upper limits; the others are amounts to reach.
enum class TargetType { None, Time, Kills, Soul, Token, LifeUsed };

constexpr auto EnumNames(TargetType) {
    using enum TargetType;
    return std::to_array<Engine::Named<TargetType>>(
        {{"None", None}, {"Time", Time}, {"Kills", Kills}, {"Soul", Soul}, {"Token", Token}, {"LifeUsed", LifeUsed}});
}

/// The condition of one star. Authored as `[Kills, 10]`.
class MissionTarget {
public:
    MissionTarget() = default;
    MissionTarget(TargetType type, int target) : type(type), target(target) {}
    static MissionTarget FromContent(const Engine::Node& node);

    TargetType Type() const { return type; }
    int Target() const { return target; }

private:
    TargetType type = TargetType::None;
    int target = 0;
};

}  // namespace XLQ::Story
