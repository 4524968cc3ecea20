#pragma once

#include <map>

#include "data/tower/SpawnPositionId.h"
#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace XLQ::Combat {

/// The six places of a tower level where enemies come in, on the level object tagged "Respawn". Enemies enter at the
/// middle point of the ground or of the air, anywhere up to 7 units to either side of it.
class SpawnPositionManager final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Records where the six points stand now; once a stage, as a second run would record them twice.
    void InitSpawnPosition();
    Engine::Vec2 GetSpawnPosition(bool isSpawnOnGround) const;

    /// How far to either side of its point an enemy may come in.
    static constexpr float SPREAD = 7;

private:
    Engine::Ref<Engine::Transform> ground1Pos, ground2Pos, ground3Pos, above1Pos, above2Pos, above3Pos;
    std::map<Tower::SpawnPositionId, Engine::Vec2> spawnPositionDictionary;
};

}  // namespace XLQ::Combat
