// The four scrolling strips and the walking figure.

#include "tests/frontend/credits_fixture.hpp"

#include <ostream>
#include <string>

namespace kite::testing {
namespace {

using Member = Control CreditsWindow::*;

// One expected left edge of one landscape strip at a given time.
struct StripCase {
    const char* label;
    // A pointer to member selects which picture control of the window the case checks.
    Member strip;
    std::int64_t milliseconds;
    int left;
};

void PrintTo(const StripCase& c, std::ostream* os)
{
    *os << c.label << " at " << c.milliseconds << " ms";
}

class StripPosition : public CreditsFixture, public ::testing::WithParamInterface<StripCase> {};

// Grass from −6000 at 80 per tick reaches 0 at 750 ms. At 760 it would pass 0, so it jumps to
// −5985. Then 73 ticks take it to −5985 + 5840 = −145 at 1490 ms and −65 at 1500; the next step
// would pass 0, so at 1510 it jumps again without ever touching 0.
TEST_P(StripPosition, AfterTime)
{
    const StripCase& c = GetParam();
    at(c.milliseconds);
    EXPECT_EQ((w().*c.strip).rect.left, c.left);
}

// Grass 80, meadow 30, mountains 5 and clouds 20 twips every 10 ms, from
// -6000. A strip that reaches 0 stays there for that tick; the next step
// would take it past 0, so it is set to -5985 instead.
INSTANTIATE_TEST_SUITE_P(
    Strips, StripPosition,
    ::testing::Values(StripCase{"grass", &CreditsWindow::Picture1, 0, -6000},
                      StripCase{"grass", &CreditsWindow::Picture1, 9, -6000},
                      StripCase{"grass", &CreditsWindow::Picture1, 10, -5920},
                      StripCase{"grass", &CreditsWindow::Picture1, 740, -80},
                      StripCase{"grass", &CreditsWindow::Picture1, 750, 0},
                      StripCase{"grass", &CreditsWindow::Picture1, 760, -5985},
                      StripCase{"grass", &CreditsWindow::Picture1, 770, -5905},
                      StripCase{"grass", &CreditsWindow::Picture1, 1490, -145},
                      StripCase{"grass", &CreditsWindow::Picture1, 1500, -65},
                      StripCase{"grass", &CreditsWindow::Picture1, 1510, -5985},
                      StripCase{"meadow", &CreditsWindow::Picture2, 10, -5970},
                      StripCase{"meadow", &CreditsWindow::Picture2, 2000, 0},
                      StripCase{"meadow", &CreditsWindow::Picture2, 2010, -5985},
                      StripCase{"meadow", &CreditsWindow::Picture2, 2020, -5955},
                      StripCase{"mountains", &CreditsWindow::Picture5, 10, -5995},
                      StripCase{"mountains", &CreditsWindow::Picture5, 12000, 0},
                      StripCase{"mountains", &CreditsWindow::Picture5, 12010, -5985},
                      StripCase{"clouds", &CreditsWindow::Picture6, 10, -5980},
                      StripCase{"clouds", &CreditsWindow::Picture6, 3000, 0},
                      StripCase{"clouds", &CreditsWindow::Picture6, 3010, -5985},
                      StripCase{"clouds", &CreditsWindow::Picture6, 3020, -5965}));

using Landscape = CreditsFixture;

// On every tick a strip moves by its step, unless that takes it past 0: then
// it is set to exactly -5985, whatever the step went past. It must always
// fill the window's width.
TEST_F(Landscape, MovesByItsStepOrJumpsBackToExactlyTheCopysStart)
{
    // Holds the expected step for one strip, its last seen left edge and how often it jumped back.
    struct Strip {
        const Control* picture;
        int step;
        int previous;
        int jumps;
    };
    Strip strips[] = {{&w().Picture1, 80, 0, 0},
                      {&w().Picture2, 30, 0, 0},
                      {&w().Picture5, 5, 0, 0},
                      {&w().Picture6, 20, 0, 0}};
    // Starts from each strip's real opening position rather than an assumed −6000.
    for (Strip& s : strips)
        s.previous = s.picture->rect.left;
    // Long enough for the slowest strip to come round twice.
    for (int tick = 1; tick <= 2 * 1200 + 10; ++tick) {
        at(tick * 10);
        for (Strip& s : strips) {
            SCOPED_TRACE(s.picture->name + " tick " + std::to_string(tick));
            const int left = s.picture->rect.left;
            // Only a step that ends above 0 triggers the jump, so landing exactly on 0 counts as a
            // normal move.
            if (s.previous + s.step > 0) {
                EXPECT_EQ(left, -5985);
                ++s.jumps;
            } else {
                EXPECT_EQ(left, s.previous + s.step);
            }
            // Width 11910 from −5985 reaches 5925 and from −6000 reaches 5910; both cover the
            // client width of 5895 shown in the layout test.
            EXPECT_GE(left + s.picture->rect.width, w().clientWidth);
            s.previous = left;
        }
        // Stops after the first failing tick instead of repeating the failure for thousands of
        // ticks.
        if (::testing::Test::HasFailure())
            break;
    }
    // Each strip must have jumped back at least twice within the run.
    for (const Strip& s : strips)
        EXPECT_GE(s.jumps, 2) << s.picture->name;
}

struct PoseCase {
    std::int64_t milliseconds;
    bool secondPose;
};

void PrintTo(const PoseCase& c, std::ostream* os)
{
    *os << c.milliseconds << " ms";
}

class WalkingFigure : public CreditsFixture, public ::testing::WithParamInterface<PoseCase> {};

// Timer1 toggles the second pose every 100 ms: ten toggles by 1000 ms give false, eleven by 1100
// give true. The first pose stays visible throughout.
TEST_P(WalkingFigure, SecondPoseEveryOtherTenthOfASecond)
{
    const PoseCase& c = GetParam();
    at(c.milliseconds);
    EXPECT_EQ(w().Picture4.visible, c.secondPose);
    EXPECT_EQ(w().blinkState, c.secondPose ? 1 : 0);
    EXPECT_TRUE(w().Picture3.visible);
    EXPECT_TRUE(w().Timer1.timerRunning());
    EXPECT_EQ(w().Timer1.interval, 100);
}

// 21370 ms is when the credit roll stops; the figure walks on.
INSTANTIATE_TEST_SUITE_P(Poses, WalkingFigure,
                         ::testing::Values(PoseCase{0, false}, PoseCase{99, false},
                                           PoseCase{100, true}, PoseCase{199, true},
                                           PoseCase{200, false}, PoseCase{300, true},
                                           PoseCase{1000, false}, PoseCase{1050, false},
                                           PoseCase{1100, true}, PoseCase{25000, false},
                                           PoseCase{25100, true}));

// At 21370 ms the roll timer has stopped, yet a further 10 ms still moves the strips, and Timer2
// to Timer5 keep running.
TEST_F(Landscape, KeepsMovingAfterTheRollHasStopped)
{
    at(21370);
    ASSERT_FALSE(w().Timer6.timerRunning());
    const int grass = w().Picture1.rect.left;
    const int mountains = w().Picture5.rect.left;
    at(21380);
    EXPECT_NE(w().Picture1.rect.left, grass);
    EXPECT_NE(w().Picture5.rect.left, mountains);
    for (const Control* timer : {&w().Timer2, &w().Timer3, &w().Timer4, &w().Timer5})
        EXPECT_TRUE(timer->timerRunning()) << timer->name;
}

}  // namespace
}  // namespace kite::testing
