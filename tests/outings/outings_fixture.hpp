// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game past the tutorial, with the hero in his room, a virtual clock for
// the road and the fight, and helpers that turn the outcomes a test wants
// into the Rnd values that produce them.

#include "platform/virtual_clock.hpp"
#include "tests/support/game_fixture.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace kite::testing {

// The Rnd value for which Int(Rnd * k + b) gives `value`.
constexpr double drawing(int value, int k, int b)
{
    return (value - b + 0.5) / k;
}

// The Rnd value for which a fight blow Int(martial / divisor + Rnd * 5)
// gives `damage`: the middle of the values that give it.
inline double blowDrawing(int damage, int martial, int divisor)
{
    const double base = static_cast<double>(martial) / divisor;
    const double low = std::max(0.0, (damage - base) / 5);
    const double high = std::min(1.0, (damage + 1 - base) / 5);
    return (low + high) / 2;
}

class OutingsFixture : public GameFixture {
protected:
    OutingsFixture() { playTutorial(); }

    // Fails unless every queued draw has been taken, and no more: a marker
    // queued last must be the very next value.
    void expectAllDrawsTaken()
    {
        constexpr float marker = 0.123f;
        scripted.random.push(marker);
        EXPECT_EQ(scripted.random.rnd(), marker) << "draws left over, or one too many taken";
    }

    // The answer of the Yes/No pair: 1 是, 2 否, 0 neither.
    void select(int option)
    {
        w().Option1.value = option == 1;
        w().Option2.value = option == 2;
    }

    std::vector<std::string> visibleFigures()
    {
        std::vector<std::string> names;
        for (Control* c : {&w().Image11, &w().Image12, &w().Image13, &w().Image14, &w().Image15,
                           &w().Image16, &w().Image17})
            if (c->visible)
                names.push_back(c->name);
        return names;
    }

    VirtualClock clock{app};
};

}  // namespace kite::testing
