#pragma once

#include "core/events/IGameEvent.h"

namespace XLQ::Events {

/// The player signed out: everything goes back to the state of a first start.
struct SignOutEvent : GameEvent::Contracts::IGameEvent {};

/// The save files were replaced by those from the cloud, and must be read again.
struct DataRestoredEvent : GameEvent::Contracts::IGameEvent {};

}  // namespace XLQ::Events
