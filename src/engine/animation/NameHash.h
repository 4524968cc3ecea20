#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The number by which animator graphs know a parameter or a state. Never negative. Compute it once and keep it.
int HashName(std::string_view name);

/// The name that gave `hash`, for messages.
std::string NameOfHash(int hash);

}  // namespace Engine
