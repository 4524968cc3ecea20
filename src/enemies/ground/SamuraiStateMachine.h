#pragma once

#include "enemies/unit/EnemyStateMachine.h"

namespace XLQ::Enemies {

/// The machine of every enemy that walks on the ground: "Idle", "Move" (its patrol), "Chase" and "Die", and the
/// attacks that its skills define. The ranged and leaping kits end their attacks in "Idle" or "Chase" and run on it.
class SamuraiStateMachine final : public EnemyStateMachine {
public:
    void InitStates() override;
};

}  // namespace XLQ::Enemies
