#pragma once

#include <vector>

#include "engine/scene/Ref.h"

namespace XLQ::Combat {
class IComponentManager;
}

namespace XLQ::Gameplay {

/// One side's living units, in the order they became ready, and the two searches by which units pick targets.
/// Distances are measured between the units' centres, in world units. A unit whose object is destroyed drops out.
class TeamManager {
public:
    using Unit = Engine::Ref<Combat::IComponentManager>;

    /// Lists the unit unless it is listed already.
    void AddTeamUnit(Unit unit);
    void RemoveTeamUnit(const Unit& unit);
    int UnitCount() const;
    /// The listed units that are still there, in list order.
    const std::vector<Unit>& Units() const { return Living(); }

    /// The listed unit nearest to `finder`, which may be the finder itself; empty when none is listed. A tie goes to
    /// the earlier unit, and when none lies within about 316 units the first one is chosen anyway.
    Unit FindNearestUnit(Combat::IComponentManager& finder) const;
    /// The listed units strictly closer than `range` to `finder`, in list order.
    std::vector<Unit> FindCharacterUnitsInRanged(Combat::IComponentManager& finder, float range) const;

private:
    /// The list without the units that are gone.
    const std::vector<Unit>& Living() const;

    mutable std::vector<Unit> teamList;
};

}  // namespace XLQ::Gameplay
