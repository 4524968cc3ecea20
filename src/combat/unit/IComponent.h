#pragma once

namespace XLQ::Combat {

class CharacterComponenManager;

/// A part of a unit that the hub wakes, starts, readies and ticks, always in the hub's fixed order. `OnReady` runs
/// once per life and may come before `OnStart` (units readied at spawn), so a part must accept either order.
class IComponent {
public:
    virtual ~IComponent() = default;

    /// While the unit's object is created (the hero: at spawn). The hub is the unit that holds the part.
    virtual void OnAwake(CharacterComponenManager& hub) = 0;
    /// Once, before the unit's first frame.
    virtual void OnStart() = 0;
    /// Seconds of game time; from the hub's tick, never from the engine.
    virtual void UpdateComponent(float deltaTime) = 0;
    /// An enemy came within reach of the player's hero, or left it.
    virtual void OnWakeUp() = 0;
    virtual void OnGoSleep() = 0;
    /// The unit became ready: once per life.
    virtual void OnReady() = 0;
};

}  // namespace XLQ::Combat
