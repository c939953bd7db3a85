// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/random.hpp"

#include <cstdint>
#include <optional>

namespace kite {

// The game's generator, seeded from the system clock when the main window
// loads; given a fixed seed it plays the same game every time instead.
class ClockRandom : public Random {
public:
    ClockRandom() = default;
    explicit ClockRandom(std::uint32_t fixedSeed) : fixedSeed_(fixedSeed) {}
    float rnd() override { return source_.rnd(); }
    void seedFromClock() override;
    std::optional<SeededRandom> saved() const override { return source_; }
    void restore(const SeededRandom& state) override { source_ = state; }

private:
    SeededRandom source_;
    std::optional<std::uint32_t> fixedSeed_;
};

}  // namespace kite
