// The credits window as it opens, before any timer has ticked.

#include "tests/frontend/credits_fixture.hpp"

#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Expected kind, rectangle and picture key of one visible control as the window opens.
struct Placed {
    const char* name;
    ControlKind kind;
    Rect rect;
    const char* picture;  // picture file key, "" for none
};

// In the order in which the window declares them, which is also the order in
// which they are stacked: the strips, then the figure, then the credits.
const std::vector<Placed> placed = {
    {"Picture6", ControlKind::PictureBox, {-6000, 0, 11910, 450}, "Picture6"},
    {"Picture5", ControlKind::PictureBox, {-6000, 360, 11910, 1275}, "Picture5"},
    {"Picture2", ControlKind::PictureBox, {-6000, 1560, 11910, 720}, "Picture2"},
    {"Picture1", ControlKind::PictureBox, {-6000, 2280, 11910, 1185}, "Picture1"},
    {"Picture3", ControlKind::PictureBox, {5025, 1620, 480, 495}, "Picture3"},
    {"Picture4", ControlKind::PictureBox, {5040, 1620, 480, 495}, "Picture4"},
    {"Text3", ControlKind::TextBox, {1920, 3960, 2295, 495}, ""},
    {"Text1", ControlKind::TextBox, {480, 4200, 5055, 375}, ""},
};

using CreditsLayout = CreditsFixture;

// Checks the caption, the client size and the order of controls(), which lists the six timers
// after the eight visible controls. It also checks each visible control's kind, rectangle and
// picture key.
TEST_F(CreditsLayout, WindowAndControlsInDesignOrder)
{
    EXPECT_EQ(w().caption, "纸鸢时光3.0");
    EXPECT_EQ(w().clientWidth, 5895);
    EXPECT_EQ(w().clientHeight, 4515);

    std::vector<std::string> names;
    for (const Control* c : w().controls())
        names.push_back(c->name);
    const std::vector<std::string> expected = {
        "Picture6", "Picture5", "Picture2", "Picture1", "Picture3", "Picture4", "Text3",
        "Text1",    "Timer1",   "Timer2",   "Timer3",   "Timer4",   "Timer5",   "Timer6"};
    EXPECT_EQ(names, expected);

    for (const Placed& p : placed) {
        SCOPED_TRACE(p.name);
        const Control* c = w().find(p.name);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->kind, p.kind);
        // No container means each control is placed directly on the window.
        EXPECT_EQ(c->container, nullptr);
        EXPECT_EQ(c->rect.left, p.rect.left);
        EXPECT_EQ(c->rect.top, p.rect.top);
        EXPECT_EQ(c->rect.width, p.rect.width);
        EXPECT_EQ(c->rect.height, p.rect.height);
        EXPECT_EQ(c->picture, p.picture);
    }
}

// Each strip starts at or left of 0 and reaches past the right edge: −6000 + 11910 = 5910 ≥ 5895.
TEST_F(CreditsLayout, StripsCoverTheWindowWidth)
{
    for (const Control* strip : {&w().Picture6, &w().Picture5, &w().Picture2, &w().Picture1}) {
        SCOPED_TRACE(strip->name);
        EXPECT_LE(strip->rect.left, 0);
        EXPECT_GE(strip->rect.left + strip->rect.width, w().clientWidth);
    }
}

// Opens with the design text, a single-line non-empty Text1, only the first pose, and both
// counters at zero.
TEST_F(CreditsLayout, OpensWithTheDesignTextAndTheFirstPose)
{
    EXPECT_EQ(w().Text3.text, "        关于游戏");
    EXPECT_FALSE(w().Text1.text.empty());
    EXPECT_EQ(w().Text1.text.find('\n'), std::string::npos);
    EXPECT_TRUE(w().Picture3.visible);
    EXPECT_FALSE(w().Picture4.visible);
    EXPECT_EQ(w().creditCount, 0);
    EXPECT_EQ(w().blinkState, 0);
}

// Timer1 runs at 100 ms and the other five at 10 ms, all started before any tick.
TEST_F(CreditsLayout, AllSixTimersRunFromTheStart)
{
    struct TimerCase {
        const Control* timer;
        int interval;
    };
    for (const TimerCase& t :
         {TimerCase{&w().Timer1, 100}, TimerCase{&w().Timer2, 10}, TimerCase{&w().Timer3, 10},
          TimerCase{&w().Timer4, 10}, TimerCase{&w().Timer5, 10}, TimerCase{&w().Timer6, 10}}) {
        SCOPED_TRACE(t.timer->name);
        EXPECT_EQ(t.timer->kind, ControlKind::Timer);
        EXPECT_EQ(t.timer->interval, t.interval);
        EXPECT_TRUE(t.timer->timerRunning());
    }
}

}  // namespace
}  // namespace kite::testing
