// The credit box: rising, the eight lines, THE END, and closing the window.

#include "tests/frontend/credits_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// The text Text3 shows before any credit line has appeared.
const std::string designText = "        关于游戏";

// The order in which Text3 shows its lines; the tests expect exactly these eight.
const std::vector<std::string> creditLines = {
    "          制作:                方卓然 (orb)",
    "        云杉工坊               Spruce Works",
    "    orb@example.org",
    "  kite3.example.org",
    "       2000.03.10/p",
    "      感谢你的支持!           Thank you play!",
    "   最后请在结束游戏后,    填一下游戏附带的回馈表!",
    "         THE END",
};

// The design text rises 193 ticks of 10 ms, every later line 261.
constexpr std::int64_t firstLineAt = 1930;
// 261 ticks of 10 ms give 2610 ms. The last line comes at 1930 + 7 × 2610 = 20200 ms, and the roll
// stops 1170 ms later, at 21370 ms.
constexpr std::int64_t lineEvery = 2610;
constexpr std::int64_t lastLineAt = firstLineAt + 7 * lineEvery;
constexpr std::int64_t rollStopsAt = lastLineAt + 1170;

using CreditRoll = CreditsFixture;

// Steps the clock 10 ms at a time until 5 s after the roll stops, recording each change of Text3's
// text. Each new line must start at top 4300 and raise creditCount by one.
TEST_F(CreditRoll, ShowsTheEightLinesInOrderAtTheirTimes)
{
    struct Change {
        std::string text;
        std::int64_t time;
        int top;
        int count;
    };
    std::vector<Change> changes;
    std::string shown = w().Text3.text;
    for (std::int64_t t = 10; t <= rollStopsAt + 5000; t += 10) {
        at(t);
        if (w().Text3.text != shown) {
            shown = w().Text3.text;
            changes.push_back({shown, t, w().Text3.rect.top, w().creditCount});
        }
    }
    ASSERT_EQ(changes.size(), creditLines.size());
    for (std::size_t k = 0; k < changes.size(); ++k) {
        SCOPED_TRACE("line " + std::to_string(k));
        EXPECT_EQ(changes[k].text, creditLines[k]);
        EXPECT_EQ(changes[k].time, firstLineAt + static_cast<std::int64_t>(k) * lineEvery);
        EXPECT_EQ(changes[k].top, 4300);
        EXPECT_EQ(changes[k].count, static_cast<int>(k) + 1);
    }
}

struct BoxCase {
    std::int64_t milliseconds;
    int top;
    int line;  // index into creditLines, -1 for the design text
    bool rolling;
};

// Makes gtest label each case by its time rather than printing the struct's bytes.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.milliseconds << " ms";
}

class CreditBox : public CreditsFixture, public ::testing::WithParamInterface<BoxCase> {};

// The box moves only vertically: its left stays at 1920 in every case.
TEST_P(CreditBox, PlaceTextAndTimer)
{
    const BoxCase& c = GetParam();
    at(c.milliseconds);
    EXPECT_EQ(w().Text3.rect.top, c.top);
    EXPECT_EQ(w().Text3.text,
              c.line < 0 ? designText : creditLines[static_cast<std::size_t>(c.line)]);
    EXPECT_EQ(w().creditCount, c.line + 1);
    EXPECT_EQ(w().Timer6.timerRunning(), c.rolling);
    EXPECT_EQ(w().Text3.rect.left, 1920);
}

// The box rises 5 per tick. The design text starts at 3960 and reaches 3000 at 1920 ms (192
// ticks), so the next tick, at 1930, brings the first line. A line starts at 4300 and reaches 3000
// after 260 ticks, so the next line comes 2610 ms later. THE END rises from 20200 ms: at 21360
// that is 116 ticks, 4300 − 580 = 3720. At 21370, after 117 ticks, it is 3715 and the timer stops.
INSTANTIATE_TEST_SUITE_P(
    Roll, CreditBox,
    ::testing::Values(BoxCase{0, 3960, -1, true}, BoxCase{10, 3955, -1, true},
                      // Exactly 3000 keeps the line; the next step below it changes it.
                      BoxCase{firstLineAt - 10, 3000, -1, true},
                      BoxCase{firstLineAt, 4300, 0, true}, BoxCase{firstLineAt + 10, 4295, 0, true},
                      BoxCase{firstLineAt + lineEvery - 10, 3000, 0, true},
                      BoxCase{firstLineAt + lineEvery, 4300, 1, true},
                      BoxCase{lastLineAt - 10, 3000, 6, true}, BoxCase{lastLineAt, 4300, 7, true},
                      BoxCase{rollStopsAt - 10, 3720, 7, true},
                      BoxCase{rollStopsAt, 3715, 7, false},
                      // Long after: THE END stays where it stopped.
                      BoxCase{rollStopsAt + 60000, 3715, 7, false}));

// Showing a new line restarts Timer6 (the restart count goes up by one) and leaves it running.
TEST_F(CreditRoll, EachLineRestartsTheRollTimer)
{
    at(firstLineAt - 10);
    const unsigned before = w().Timer6.restarts;
    at(firstLineAt);
    EXPECT_EQ(w().Timer6.restarts, before + 1u);
    EXPECT_TRUE(w().Timer6.timerRunning());
}

// Closes the window before the first line, during the roll and after it stops, each time in a
// fresh application of its own. The program must end then and stay ended while the clock runs on.
TEST_F(CreditRoll, ClosingTheWindowEndsTheProgram)
{
    for (std::int64_t closeAt : {std::int64_t{0}, firstLineAt + 500, rollStopsAt + 1000}) {
        SCOPED_TRACE(closeAt);
        ScriptedPlatform platform;
        Application credits{platform.platform, makeWindow};
        VirtualClock time{credits};
        credits.start("Form6");
        time.advance(closeAt);
        Form* form = credits.find("Form6");
        ASSERT_NE(form, nullptr);
        credits.closeBox(*form);
        EXPECT_TRUE(credits.ended());
        EXPECT_TRUE(credits.openWindows().empty());
        // No timer of the closed window may tick any more.
        time.advance(1000);
        EXPECT_TRUE(credits.ended());
    }
}

TEST_F(CreditRoll, TheEndingWindowLeadsHere)
{
    ScriptedPlatform platform;
    Application game{platform.platform, makeWindow};
    VirtualClock time{game};
    game.start("Form5");
    Form* ending = game.find("Form5");
    ASSERT_NE(ending, nullptr);
    Control* leave = ending->find("Command6");
    ASSERT_NE(leave, nullptr);
    game.click(*ending, *leave);

    // Command6 on Form5 leaves only the credits window open.
    ASSERT_EQ(game.openWindows().size(), 1u);
    auto* credits = dynamic_cast<CreditsWindow*>(game.find("Form6"));
    ASSERT_NE(credits, nullptr);
    // From its opening, the credits window keeps to the same schedule as when it is started alone.
    time.advance(firstLineAt);
    EXPECT_EQ(credits->Text3.text, creditLines[0]);
    game.closeBox(*credits);
    EXPECT_TRUE(game.ended());
}

}  // namespace
}  // namespace kite::testing
