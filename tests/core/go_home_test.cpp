// SPDX-License-Identifier: GPL-3.0-or-later
// 回家: back from school to the room, or into a girl's visit or call.

#include "tests/school/school_fixture.hpp"

#include <ostream>
#include <string>

namespace kite::testing {
namespace {

class GoHome : public SchoolFixture {};

// After goHome every scene picture is hidden, including ones shown by hand. The school, study and
// continue buttons are disabled and the outing buttons and room panel are usable.
TEST_F(GoHome, ClearsTheScenesAndOpensTheOutings)
{
    atSchool();
    // Whatever scene he comes back from, every scene picture goes.
    for (Control* c : {&w().Image10, &w().Image18, &w().Image11})
        MainWindow::show(*c);
    // The draw passed in is stored as homeDraw; draw 1 brings no visitor.
    goHome(1);
    EXPECT_EQ(state().homeDraw, 1);
    for (Control* c : {&w().Image8, &w().Image10, &w().Image18, &w().Image11})
        EXPECT_FALSE(c->visible) << c->name;
    for (Control* c : {&w().Command1, &w().Frame1, &w().Command5, &w().Command6, &w().Command7,
                       &w().Command8, &w().Command9, &w().Command10, &w().Command17})
        EXPECT_FALSE(c->enabled) << c->name;
    for (Control* c : {&w().Command11, &w().Command3, &w().Command2, &w().Command4, &w().Picture1})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_EQ(w().Text1.text, "终于回到家了,打算做什么呢?");
    // The room's objects are reachable again.
    EXPECT_EQ(whyNotClickable(w(), w().Image2), "");
}

// goHome does not enable Picture1 itself, so a panel disabled before coming home stays disabled.
TEST_F(GoHome, LeavesTheRoomAsItWas)
{
    atSchool();
    MainWindow::disable(w().Picture1);
    goHome(1);
    EXPECT_FALSE(w().Picture1.enabled);
}

TEST_F(GoHome, NoGirlComesBeforeAllAreMet)
{
    // With four girls met no draw from 1 to 15 starts a visit or call: step, continue and the room
    // stay as after a plain return.
    state().girlsMet = 4;
    for (int draw = 1; draw <= 15; ++draw) {
        SCOPED_TRACE(draw);
        atSchool();
        const int step = state().step;
        goHome(draw);
        EXPECT_EQ(state().homeDraw, draw);
        EXPECT_EQ(w().Text1.text, "终于回到家了,打算做什么呢?");
        EXPECT_EQ(state().step, step);
        EXPECT_FALSE(w().Command17.enabled);
        EXPECT_TRUE(w().Picture1.enabled);
        EXPECT_TRUE(w().Command11.enabled);
    }
    // Still the start date after fifteen returns, so coming home spends no days.
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
}

// A home draw, the text it must show, and the step that an event jumps to.
struct HomeCase {
    int homeDraw;
    std::string text;
    int step;  // -1: unchanged
};

// gtest prints each parameter through PrintTo, so failures are named by the draw alone.
void PrintTo(const HomeCase& c, std::ostream* os)
{
    *os << "homeDraw " << c.homeDraw;
}

class GoHomeWithAllGirlsMet : public SchoolFixture,
                              public ::testing::WithParamInterface<HomeCase> {};

// With all five girls met, draw 10 rings the doorbell at step 999 and draw 5 starts a call at step
// 1099. Draws 1, 9, 11 and 15 are plain returns.
TEST_P(GoHomeWithAllGirlsMet, TenRingsTheBellFivePhones)
{
    const HomeCase test = GetParam();
    state().girlsMet = 5;
    atSchool();
    // As if back from an outing that left 离家出走 on: a girl's visit or call
    // must switch it off.
    MainWindow::enable(w().Command11);
    const int step = state().step;
    // The home draw comes first; a call then draws its caller.
    rnd({drawing(test.homeDraw, 15, 1), drawing(4, 5, 1)});
    // Going home through Command1 uses the scripted draws in order, the home draw and then the
    // caller.
    click(w().Command1);
    EXPECT_EQ(w().Text1.text, test.text);
    // An event locks the room, the outings and 离家出走, and leaves only continue usable.
    const bool event = test.step >= 0;
    EXPECT_EQ(state().step, event ? test.step : step);
    EXPECT_EQ(w().Command17.enabled, event);
    EXPECT_EQ(w().Picture1.enabled, !event);
    EXPECT_EQ(w().Command11.enabled, !event);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4})
        EXPECT_EQ(c->enabled, !event) << c->name;
    EXPECT_FALSE(w().Image8.visible);
    if (test.step == 1099) {
        // The second drawing picked caller 4, whose name the state now holds.
        EXPECT_EQ(state().callerGirl, 4);
        EXPECT_EQ(state().girlName, "佩");
    }
    // Portraits appear only when the event's first line plays on a later press, not on arrival.
    for (Control* c : {&w().Image19, &w().Image20, &w().Image21, &w().Image22, &w().Image23})
        EXPECT_FALSE(c->visible) << "no portrait before the first line: " << c->name;
}

INSTANTIATE_TEST_SUITE_P(Draws, GoHomeWithAllGirlsMet,
                         ::testing::Values(HomeCase{10, "叮咚..", 999},
                                           HomeCase{5, "嘟...嘟...", 1099},
                                           HomeCase{1, "终于回到家了,打算做什么呢?", -1},
                                           HomeCase{9, "终于回到家了,打算做什么呢?", -1},
                                           HomeCase{11, "终于回到家了,打算做什么呢?", -1},
                                           HomeCase{15, "终于回到家了,打算做什么呢?", -1}));

}  // namespace
}  // namespace kite::testing
