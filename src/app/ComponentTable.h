#pragma once

#include "engine/content/ComponentTypes.h"

namespace App {

/// Every component that content may name.
Engine::ComponentTypes ComponentTable();

}  // namespace App
