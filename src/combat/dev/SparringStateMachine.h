#pragma once

#include "combat/states/StateMachine.h"

namespace XLQ::Combat::Dev {

/// The machine of a developer's sparring unit, which fights by itself: it stands, walks its beat, chases the
/// nearest opponent it has seen and strikes with its first ready attack. A new life starts in "Idle" one frame after
/// the unit becomes ready. Times are seconds, lengths units.
class SparringStateMachine final : public StateMachine {
public:
    static constexpr std::string_view enterStateOnSpawn = "EnterStateOnSpawn";

    void Describe(Engine::Fields& fields) override;

    void InitStates() override;
    void OnSpawn() override;

private:
    float restTime = 1.2f;
    float walkTime = 2.5f;
    float beat = 3;
};

}  // namespace XLQ::Combat::Dev
