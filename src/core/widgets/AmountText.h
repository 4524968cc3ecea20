#pragma once

#include <cstdint>
#include <string>

namespace XLQ::UI {

/// An amount as players read it, with a comma between thousands and no decimals: "12,500", "-3,000".
std::string AmountText(std::int64_t amount);

}  // namespace XLQ::UI
