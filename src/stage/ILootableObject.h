#pragma once

#include "engine/scene/Math.h"

namespace XLQ::Gameplay {

/// Something that drops its loot where it falls.
class ILootableObject {
public:
    virtual ~ILootableObject() = default;

    virtual void GenerateLootItem(Engine::Vec2 atPosition) = 0;
};

}  // namespace XLQ::Gameplay
