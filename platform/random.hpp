// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's random generator: single-precision values in [0, 1).

#include <cstdint>
#include <optional>
#include <random>

namespace kite {

// A seedable source of values for the Random implementations: the game
// seeds it from the clock, the driver and the tests from a number they choose.
class SeededRandom {
public:
    explicit SeededRandom(std::uint32_t seed = 1) : engine_(seed) {}
    float rnd();
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    bool operator==(const SeededRandom&) const = default;

private:
    std::mt19937 engine_;
};

class Random {
public:
    virtual ~Random() = default;
    // A fresh uniform value r with 0 <= r < 1.
    virtual float rnd() = 0;
    // Called once when the main window loads.
    virtual void seedFromClock() = 0;

    // The generator's whole state, so that a step back in the game draws
    // the same values again; nothing for a generator that cannot go back.
    virtual std::optional<SeededRandom> saved() const;
    virtual void restore(const SeededRandom&) {}
};

// Int(Rnd * k + b): a whole number from b to b + k - 1. Computed in double
// and clamped, because in single precision r * 100 + 50 can round up to 150.
int draw(Random& random, int k, int b);

}  // namespace kite
