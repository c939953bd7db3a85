// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/clock_random.hpp"

#include <chrono>

namespace kite {

void ClockRandom::seedFromClock()
{
    // The fixed seed is applied again at each call, so every load restarts the same sequence.
    if (fixedSeed_) {
        source_.seed(*fixedSeed_);
        return;
    }
    // The high bits are folded into the low ones before the seed is cut to 32 bits.
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    source_.seed(static_cast<std::uint32_t>(ticks ^ (ticks >> 32)));
}

}  // namespace kite
