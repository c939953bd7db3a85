#pragma once

#include "platform/random.hpp"

namespace kite {

// The game's generator, seeded from the system clock when the main window loads.
class ClockRandom : public Random {
public:
    float rnd() override { return source_.rnd(); }
    void seedFromClock() override;

private:
    SeededRandom source_;
};

}  // namespace kite
