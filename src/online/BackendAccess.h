#pragma once

#include <string>

#include "services/backend/client/BackendService.h"

namespace Online {

/// The run's backend, at the address of the settings (or inside the game when they give none).
Services::Backend::BackendService& Backend();
/// The address of that backend, such as "http://127.0.0.1:8750". Its feedback form takes a POST at "/feedback" with
/// the fields "email", "feedback", "platform", "version" and "model".
std::string BackendUrl();

}  // namespace Online
