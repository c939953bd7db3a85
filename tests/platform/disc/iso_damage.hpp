#pragma once
// Damage done to a copy of a disc image, as a bad burn or a bad copy does it.

#include <cstdint>
#include <string>
#include <string_view>

namespace kite::test {

// The image with the directory record of `recorded` ("XTSELE11.AVI;1")
// saying that the file's data starts at `sector`, in both byte orders.
inline std::string withFileAtSector(std::string image, std::string_view recorded,
                                    std::uint32_t sector)
{
    // The name is the last field of a record's fixed part, at byte 33.
    const std::size_t name = image.find(recorded);
    if (name == std::string::npos || name < 33)
        return image;
    const std::size_t record = name - 33;
    for (std::size_t b = 0; b < 4; ++b) {
        image[record + 2 + b] = static_cast<char>(sector >> (8 * b));
        image[record + 9 - b] = static_cast<char>(sector >> (8 * b));
    }
    return image;
}

}  // namespace kite::test
