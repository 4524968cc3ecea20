#pragma once

#include <string>

namespace XLQ::Gameplay {

/// A number with one decimal and commas between thousands: "1,234.5", "0.3", "-2.0".
std::string FormatN1(float value);

}  // namespace XLQ::Gameplay
