#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"
#include "stage/IUpdatable.h"

namespace Engine {
class Body;
}

namespace XLQ::Gameplay {

/// A platform that shuttles between `dest1` and `dest2` for the whole stage, carrying whoever stands on it. It leaves
/// at full speed the first time; after that it rests `idleTime` seconds at each end, speeds up by `smooth` units a
/// second squared to `maxSpeed`, cruises, and slows down within `rangeToLerpSpeed` of the end, to no less than
/// `minSpeed`. It moves only while enabled, in the stage's per-frame list. The end points stay where they are
/// authored. Give its body `kind: Kinematic` and `carriesRiders: true`.
class MovableBlock final : public Engine::Component, public IUpdatable {
public:
    enum SpeedState { idleSpeed = 0, linear = 1, speedUp = 2, speedDown = 3 };

    void Describe(Engine::Fields& fields) override;

    void OnUpdate(float deltaTime) override;
    void AssignUpdatableObject(bool isAssign) override;
    float RangeToDest() const;
    int CurrentSpeedState() const { return currentSpeedState; }
    Engine::Ref<Engine::Transform> CurrentDest() const { return currentDest; }

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void SelectDest();
    /// Whether it has reached its end, or passed it.
    bool HasArrived();
    void Arrive();

    Engine::Ref<Engine::Body> rigid2D;
    Engine::Ref<Engine::Transform> trans;
    Engine::Ref<Engine::Transform> dest1, dest2;
    float maxSpeed = 1.5f;
    float minSpeed = 0.1f;
    float rangeToLerpSpeed = 1;
    float smooth = 0.5f;
    Engine::Ref<Engine::Transform> currentDest;
    float idleTime = 1;
    float elapseIdle = 0;
    int currentSpeedState = linear;
    float minRangeToDest = 1000;
};

}  // namespace XLQ::Gameplay
