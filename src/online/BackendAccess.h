#pragma once

#include "services/backend/client/BackendService.h"

namespace Online {

/// The run's backend, at the address of the settings (or inside the game when they give none).
Services::Backend::BackendService& Backend();

}  // namespace Online
