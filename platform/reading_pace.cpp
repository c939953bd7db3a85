// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/reading_pace.hpp"

#include <algorithm>

namespace kite {

namespace {

// Unicode's white space, as text layouts treat it.
bool blank(char32_t c)
{
    // Checks the code point decoded from UTF-8, so the wide blanks (U+3000 and the U+2000 range)
    // are caught, not just ASCII ones.
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

}  // namespace

std::size_t printedCharacters(std::string_view text)
{
    std::size_t count = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte fixes the sequence length: below 0x80 one byte, 110xxxxx two, 1110xxxx
        // three, 11110xxx four; a stray continuation byte or bad lead counts as one byte, so the
        // loop always moves on.
        const std::size_t length = lead < 0x80           ? 1
                                   : (lead >> 5) == 0x6  ? 2
                                   : (lead >> 4) == 0xE  ? 3
                                   : (lead >> 3) == 0x1E ? 4
                                                         : 1;
        // Keeps the lead's payload bits: for length 3 the mask is 0x7F >> 3 = 0x0F.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        // A sequence cut off by the text's end is built from the bytes there are, and i then
        // passes the size, ending the loop.
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (!blank(c))
            ++count;
    }
    return count;
}

int autoAdvanceDelayMs(std::string_view text, int speedPercent)
{
    const long long normal = 1500 + 60 * static_cast<long long>(printedCharacters(text));
    // Speeds of zero or below act as 1. Example: "你好" at 50 gives (1500 + 120) * 100 / 50 = 3240
    // ms.
    return static_cast<int>(normal * 100 / std::max(speedPercent, 1));
}

}  // namespace kite
