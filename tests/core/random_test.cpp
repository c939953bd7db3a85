// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/random.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kite {
namespace {

struct DrawCase {
    int k, b;
};

class DrawTest : public ::testing::TestWithParam<DrawCase> {};

// In single precision the largest value below 1 times k plus b can round up
// to b + k; a draw must never leave b .. b + k - 1.
TEST_P(DrawTest, StaysWithinRangeAtBothEnds)
{
    const auto [k, b] = GetParam();
    ScriptedRandom random;
    random.push(0.0);
    // The largest float below 1 tests the upper end: with k = 15 and b = 1 the value r·15 + 1 is
    // exactly 16 − 15·2⁻²⁴, which rounds up to 16 in float, one past the top.
    random.push(std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(draw(random, k, b), b);
    EXPECT_EQ(draw(random, k, b), b + k - 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, DrawTest,
                         ::testing::Values(DrawCase{15, 1}, DrawCase{100, 50}, DrawCase{5, 1},
                                           DrawCase{10, 5}, DrawCase{3, 0}, DrawCase{1000, 1000},
                                           DrawCase{16777216, 0}));

TEST(DrawTest, SplitsTheRangeEvenly)
{
    ScriptedRandom random;
    // Each push sits in the middle of one tenth, so 0.05 must give 1 and 0.95 must give 10, one
    // draw per value in order.
    for (double r : {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9})
        random.push(r + 0.05);
    for (int want = 1; want <= 10; ++want)
        EXPECT_EQ(draw(random, 10, 1), want);
}

TEST(ScriptedRandomTest, QueuedValuesComeFirstThenTheSeededGenerator)
{
    ScriptedRandom a;
    ScriptedRandom b;
    a.seedFromClock();
    b.seedFromClock();
    a.push(0.25);
    // The loop below expects a and b to agree value for value, so taking the queued value must not
    // advance a's generator.
    EXPECT_EQ(a.rnd(), 0.25f);
    for (int i = 0; i < 100; ++i) {
        const float value = a.rnd();
        EXPECT_EQ(value, b.rnd());
        EXPECT_GE(value, 0.0f);
        EXPECT_LT(value, 1.0f);
    }
}

TEST(ScriptedRandomTest, ValueThatRoundsToOneStaysBelowOne)
{
    ScriptedRandom random;
    // As a double this is below 1, but it rounds to 1.0f as a float.
    random.push(0.99999999999);
    EXPECT_LT(random.rnd(), 1.0f);
}

TEST(ScriptedRandomTest, SeedsRepeat)
{
    ScriptedRandom a;
    ScriptedRandom b;
    a.seed = b.seed = 77;
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_EQ(a.rnd(), b.rnd());
    ScriptedRandom c;
    c.seed = 78;
    c.seedFromClock();
    // Reseeding restarts a's sequence, so a's first value under seed 77 is compared with c's first
    // value under seed 78.
    a.seedFromClock();
    EXPECT_NE(a.rnd(), c.rnd());
}

}  // namespace
}  // namespace kite
