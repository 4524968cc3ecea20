#pragma once

#include "enemies/unit/EnemyStateMachine.h"

namespace XLQ::Enemies {

/// The ghost skull's machine: the stinger's hover and patrol, "Die", its own level chase, and its two spits.
class GhostSkullStateMachine final : public EnemyStateMachine {
public:
    void InitStates() override;
};

}  // namespace XLQ::Enemies
