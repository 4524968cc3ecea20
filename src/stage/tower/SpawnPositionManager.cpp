/*
 * Stores the positions of six scene points and picks from them where an enemy enters.
 * InitSpawnPosition must run before GetSpawnPosition, which reads the stored copies and not the
 * live transforms.
 */
#include "stage/tower/SpawnPositionManager.h"

#include <stdexcept>

#include "engine/content/Fields.h"
#include "engine/platform/Random.h"
#include "engine/scene/Transform.h"

namespace XLQ::Combat {

void SpawnPositionManager::Describe(Engine::Fields& fields) {
    fields.Required("ground1Pos", ground1Pos).Required("ground2Pos", ground2Pos).Required("ground3Pos", ground3Pos);
    fields.Required("above1Pos", above1Pos).Required("above2Pos", above2Pos).Required("above3Pos", above3Pos);
}

void SpawnPositionManager::InitSpawnPosition() {
    using enum Tower::SpawnPositionId;
    const std::pair<Tower::SpawnPositionId, const Engine::Ref<Engine::Transform>*> points[] = {
        {Ground1, &ground1Pos}, {Ground2, &ground2Pos}, {Ground3, &ground3Pos},
        {Above1, &above1Pos},   {Above2, &above2Pos},   {Above3, &above3Pos}};
    // emplace refuses an id that is already present, which is how a second run is noticed and
    // turned into an exception.
    for (const auto& [id, point] : points)
        if (!spawnPositionDictionary.emplace(id, (*point)->Position()).second)
            throw std::logic_error("The tower's spawn points are recorded once a stage");
}

Engine::Vec2 SpawnPositionManager::GetSpawnPosition(bool isSpawnOnGround) const {
    using enum Tower::SpawnPositionId;
    // at() throws if the points have not been recorded. The offset changes x alone: a ground point
    // at x = 3 gives a place between -4 and 10 at the same height.
    auto position = spawnPositionDictionary.at(isSpawnOnGround ? Ground2 : Above2);
    position.x += Engine::Random::Range(-SPREAD, SPREAD);
    return position;
}

}  // namespace XLQ::Combat
