// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.hpp"

#include <algorithm>
#include <cmath>

namespace kite {

int draw(Random& random, int k, int b)
{
    const double value = std::floor(static_cast<double>(random.rnd()) * k + b);
    return std::clamp(static_cast<int>(value), b, b + k - 1);
}

std::optional<SeededRandom> Random::saved() const
{
    return std::nullopt;
}

float SeededRandom::rnd()
{
    // 24 random bits: every value is exact in a float and below 1.
    return static_cast<float>(engine_() >> 8) * 0x1p-24f;
}

}  // namespace kite
