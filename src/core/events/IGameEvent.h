#pragma once

#include <concepts>

#include "engine/scene/Event.h"

namespace GameEvent::Contracts {

/// Marks a class as something that travels on the event bus.
struct IGameEvent {};

template <std::derived_from<IGameEvent> TEvent>
using GameEventHandlerDelegate = Engine::Handler<const TEvent&>;

}  // namespace GameEvent::Contracts
