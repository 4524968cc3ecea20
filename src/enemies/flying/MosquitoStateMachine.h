#pragma once

#include "enemies/unit/EnemyStateMachine.h"

namespace XLQ::Enemies {

/// The marsh stinger's machine: "Idle" (hovering), "Move" (its patrol round), "Die" and "Chase", and its sting.
class MosquitoStateMachine final : public EnemyStateMachine {
public:
    void InitStates() override;
};

}  // namespace XLQ::Enemies
