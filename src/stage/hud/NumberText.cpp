/*
 * Lets fmt round to one decimal, then puts commas into the whole part.
 */
#include "stage/hud/NumberText.h"

#include <fmt/format.h>

namespace XLQ::Gameplay {

std::string FormatN1(float value) {
    const std::string plain = fmt::format("{:.1f}", value);
    const bool negative = plain.front() == '-';
    const std::string digits = plain.substr(negative ? 1 : 0, plain.size() - (negative ? 3 : 2));
    std::string grouped = negative ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: in 1234 at i = 1.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped + plain.substr(plain.size() - 2);
}

}  // namespace XLQ::Gameplay
