#pragma once

#include "stage/traps/LaserBeam.h"

namespace XLQ::Gameplay {

/// A laser that always burns and slides back and forth between `dest1` and `dest2` at `moveSpeed` units a second,
/// hurting whatever stops it in every physics step. The two points stay where they are authored.
class MovableLazer final : public LaserBeam {
public:
    void Describe(Engine::Fields& fields) override;

    void OnUpdate(float deltaTime) override;
    float RangeToDest() const;
    Engine::Ref<Engine::Transform> CurrentDest() const { return currentDest; }

private:
    void OnCreated() override;
    void OnPhysicsStep() override;

    void SelectDest();
    void MoveToDest(float dt);

    Engine::Ref<Engine::Transform> dest1, dest2;
    float moveSpeed = 2;
    Engine::Ref<Engine::Transform> currentDest;
    Engine::Ref<Engine::Transform> trans;
    float minRangeToDest = 1000;
};

}  // namespace XLQ::Gameplay
