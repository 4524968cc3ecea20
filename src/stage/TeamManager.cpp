/*
 * Keeps a list of units and searches it by distance. Counting and searching go through Living,
 * which first erases references that have gone empty, so the loops can dereference entries without
 * a check. Both searches compare squared distances, which sort the same way as real ones and need
 * no square root.
 */
#include "stage/TeamManager.h"

#include <algorithm>

#include "combat/IComponentManager.h"

namespace XLQ::Gameplay {
namespace {

/// Squared: beyond this a unit is no nearer than any other, and the first listed one is taken.
constexpr float FARTHEST_SEARCH = 100000;

float SquaredDistance(Combat::IComponentManager& a, Combat::IComponentManager& b) {
    const Engine::Vec2 offset = a.CenterPosition() - b.CenterPosition();
    return glm::dot(offset, offset);
}

}  // namespace

void TeamManager::AddTeamUnit(Unit unit) {
    // An empty reference is turned away before the list is searched.
    if (unit && std::ranges::find(Living(), unit) == teamList.end()) teamList.push_back(std::move(unit));
}

void TeamManager::RemoveTeamUnit(const Unit& unit) {
    std::erase(teamList, unit);
}

int TeamManager::UnitCount() const {
    return static_cast<int>(Living().size());
}

TeamManager::Unit TeamManager::FindNearestUnit(Combat::IComponentManager& finder) const {
    const auto& units = Living();
    if (units.empty()) return nullptr;
    float bestDistance = FARTHEST_SEARCH;
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const float distance = SquaredDistance(*units[i], finder);
        // Strictly less keeps the earlier unit on a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            chosen = i;
        }
    }
    return units[chosen];
}

// A unit exactly at the range is left out: an offset of (3, 4) gives 25, and with range 5 the test
// 25 > 25 fails.
std::vector<TeamManager::Unit> TeamManager::FindCharacterUnitsInRanged(Combat::IComponentManager& finder,
                                                                       float range) const {
    std::vector<Unit> found;
    for (const Unit& unit : Living())
        if (range * range > SquaredDistance(*unit, finder)) found.push_back(unit);
    return found;
}

const std::vector<TeamManager::Unit>& TeamManager::Living() const {
    // The list is mutable so that const queries can prune it. Callers of Living get the list
    // itself, and a later call may change it under them.
    std::erase_if(teamList, [](const Unit& unit) { return !unit; });
    return teamList;
}

}  // namespace XLQ::Gameplay
