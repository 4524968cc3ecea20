#include "core/widgets/AmountText.h"

namespace XLQ::UI {

std::string AmountText(std::int64_t amount) {
    // Digits of the magnitude are taken from the unsigned form, so the lowest int64 is no overflow.
    std::uint64_t magnitude = amount < 0 ? 0 - static_cast<std::uint64_t>(amount) : amount;
    std::string text;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) text.insert(text.begin(), ',');
        text.insert(text.begin(), static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    return amount < 0 ? "-" + text : text;
}

}  // namespace XLQ::UI
