#pragma once

namespace XLQ::Gameplay {

/// Something the stage ticks once a frame, in the order it joined: unit hubs, the keyboard source, projectiles,
/// moving level pieces, lasers and the hero's scarf. An implementer joins from its enable step and leaves from its
/// disable step, by `AssignUpdatableObject`, which calls `GameplayController::AssignUpdateObject`. Outside a stage
/// nothing is ticked this way.
class IUpdatable {
public:
    virtual ~IUpdatable() = default;

    /// Seconds of game time since the last frame.
    virtual void OnUpdate(float deltaTime) = 0;
    virtual void AssignUpdatableObject(bool isAssign) = 0;
};

}  // namespace XLQ::Gameplay
