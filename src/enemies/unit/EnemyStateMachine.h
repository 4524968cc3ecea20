#pragma once

#include <string_view>

#include "combat/states/StateMachine.h"

namespace XLQ::Enemies {

/// The base of every enemy's machine. A new life is idle at once and enters its idle a frame later, once the whole
/// unit is ready; a dead unit's skeleton goes back to its setup pose before the unit is switched off, so that a pooled
/// copy comes back standing.
class EnemyStateMachine : public Combat::StateMachine {
public:
    static constexpr std::string_view enterStateOnSpawn = "EnterStateOnSpawn";

    void OnSpawn() override;
    void DisableOnDead() override;
};

}  // namespace XLQ::Enemies
