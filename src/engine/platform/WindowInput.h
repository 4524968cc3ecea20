#pragma once

#include <optional>

#include "engine/platform/Input.h"

union SDL_Event;

namespace Engine {

/// What one of the window's events means to `Input`, if anything.
std::optional<InputEvent> ToInputEvent(const SDL_Event& event);

}  // namespace Engine
