// SPDX-License-Identifier: GPL-3.0-or-later
// A date after an accepted invitation: backdrop and portrait, the talk, the
// question of walking her home, and the way back to the room.

#include "romance/dates.hpp"
#include "tests/romance/phone_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

class Dates : public PhoneFixture {
protected:
    // Accepted by the girl; the date's first line is played with the
    // backdrop the roll asks for.
    void startDate(int girl, int backdropRoll = 1)
    {
        callAndBeAccepted(girl);
        // The roll queued here is read by the Continue that plays step 700, which picks the
        // backdrop; the assertion stops the test at once if the call did not end in an accepted
        // date.
        rnd({drawing(backdropRoll, 3, 1)});
        pressContinue();
        ASSERT_EQ(state().step, 700);
    }
    // Plays steps 701 to 711 with the walk-home roll of step 711.
    void talkUntilTheQuestion(int walkHomeRoll)
    {
        // Ten presses play steps 701 to 710. The walk-home roll has to be queued before the
        // eleventh press, because step 711 reads it while it is played.
        pressContinue(10);
        rnd({drawing(walkHomeRoll, 2, 0)});
        pressContinue();
        ASSERT_EQ(state().step, 711);
    }
};

// Girl 3 is 月如. The starting values let the closing numbers be traced. Favour 10 plus the draw of
// 3 at step 712 gives 13. Stamina 80 less the draw of 25 at step 713 gives 55. The draw of 2 days
// moves 1 September to 3 September.
TEST_F(Dates, ADatePlaysThroughLineByLine)
{
    state().streetWins = 50;
    state().stamina = 80;
    state().favour = 10;
    callAndBeAccepted(3);
    const std::vector<std::string> lines = {
        "月如:hi!",
        "小明:月如你..你好...",
        "月如:小明同学,叫我出来有什么事吗?",
        "小明:我..我只是想和月如同学...",
        "小明:聊..聊天..希望你不会介意...",
        "月如:没关系,我也真巧没事的,还闲着无聊呢!",
        "小明:(月如同学真是越来越可爱了...)",
        "月如:小明同学,你怎么了?",
        "小明:噢!没..没什么...",
        "(就这样和月如同学一直聊了这些事...)",
        "月如:时间差不多了,我想我也该回家了.",
        "(愿意送月如同学一起回家,还是不送呢?)\r\n(单击右方<是>/<否>按钮再按<继续>来决定.)",
        "小明:噢?!月如同学好像很开心的样子!^0^",
        "(终于到家了,打算做什么呢?)",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int step = 700 + static_cast<int>(i);
        SCOPED_TRACE(step);
        // Each roll is queued just before the Continue of the step that reads it. Step 700 reads
        // the backdrop, 711 the walk-home roll (0 leads to the happy line), 712 the favour gain,
        // and 713 both the stamina cost and the days.
        if (step == 700)
            rnd({drawing(1, 3, 1)});
        if (step == 711)
            rnd({drawing(0, 2, 0)});
        if (step == 712)
            rnd({drawing(3, 3, 2)});
        if (step == 713)
            rnd({drawing(25, 10, 20), drawing(2, 3, 2)});
        pressContinue();
        EXPECT_EQ(state().step, step);
        EXPECT_EQ(w().Text1.text, lines[i]);
        // The pair answers only the question of step 711.
        EXPECT_EQ(w().Option1.enabled, step == 711);
        EXPECT_EQ(w().Option2.enabled, step == 711);
        // Up to step 712 the date still covers the room and the date on screen has not moved. Step
        // 713 is the return home, which expectBackInTheRoom checks after the loop.
        if (step < 713) {
            EXPECT_TRUE(w().Image22.visible);
            EXPECT_TRUE(w().Image30.visible);
            EXPECT_TRUE(w().Command17.enabled);
            expectRoomObjectsEnabled(false);
            for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
                EXPECT_FALSE(c->enabled) << c->name;
            EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
        }
    }
    EXPECT_EQ(state().favour, 13);
    EXPECT_EQ(state().stamina, 55);
    EXPECT_EQ(w().time.text, "1999 年 9 月 3 日");
    expectBackInTheRoom();
}

// A raw Rnd value, the backdrop roll it must give, and the one backdrop control that must be
// visible for it.
struct BackdropCase {
    double rnd;
    int roll;
    Control MainWindow::*backdrop;
};

void PrintTo(const BackdropCase& c, std::ostream* os)
{
    *os << "Rnd " << c.rnd << " roll " << c.roll;
}

class Backdrop : public Dates, public ::testing::WithParamInterface<BackdropCase> {};

TEST_P(Backdrop, EachRollShowsItsOwnPlaceAndCoversTheRoom)
{
    const BackdropCase& test = GetParam();
    callAndBeAccepted(1);
    // A raw value is queued rather than a drawing, so the cut-off points between rolls are
    // exercised.
    rnd({test.rnd});
    pressContinue();
    EXPECT_EQ(state().dateSceneRoll, test.roll);
    for (Control MainWindow::*backdrop :
         {&MainWindow::Image30, &MainWindow::Image31, &MainWindow::Image32}) {
        Control& c = w().*backdrop;
        EXPECT_EQ(c.visible, backdrop == test.backdrop) << c.name;
    }
    // Whatever the backdrop, the same portrait image shows for girl 1.
    EXPECT_TRUE(w().Image23.visible);
    // The calendar and the wall portrait are out of reach during the date.
    EXPECT_NE(whyNotClickable(w(), w().Image1), "");
    EXPECT_NE(whyNotClickable(w(), w().Image7), "");
}

INSTANTIATE_TEST_SUITE_P(Rolls, Backdrop,
                         ::testing::Values(BackdropCase{0.0, 1, &MainWindow::Image30},
                                           BackdropCase{0.33, 1, &MainWindow::Image30},
                                           BackdropCase{0.34, 2, &MainWindow::Image31},
                                           BackdropCase{0.66, 2, &MainWindow::Image31},
                                           BackdropCase{0.67, 3, &MainWindow::Image32},
                                           BackdropCase{0.999, 3, &MainWindow::Image32}));

class Portrait : public Dates, public ::testing::WithParamInterface<int> {};

TEST_P(Portrait, OnlyTheCalledGirlAppears)
{
    const int girl = GetParam();
    // Every acquaintance counter is raised first, so each of the five girls can be dialled and
    // accepted.
    knowEveryone();
    startDate(girl);
    for (int other = 1; other <= 5; ++other)
        EXPECT_EQ(portrait(other).visible, other == girl) << name(other);
    EXPECT_EQ(whyNotClickable(w(), w().Command17), "") << "the portrait must not cover Continue";
}

INSTANTIATE_TEST_SUITE_P(Girls, Portrait, ::testing::Values(1, 2, 3, 4, 5));

// The walk-home roll, the answer clicked, the favour draw queued after it, the favour before and
// after, and the line step 712 must show.
struct WalkHomeCase {
    int roll;
    bool pickYes;  // the answer the player gives; the roll decides anyway
    int favourDraw;
    int favourBefore;
    int favourAfter;
    std::string line;
};

void PrintTo(const WalkHomeCase& c, std::ostream* os)
{
    *os << "roll " << c.roll << (c.pickYes ? " 是" : " 否") << " favour " << c.favourBefore
        << " -> " << c.favourAfter;
}

class WalkHome : public Dates, public ::testing::WithParamInterface<WalkHomeCase> {};

TEST_P(WalkHome, TheRollDecidesHowSheTakesIt)
{
    const WalkHomeCase& test = GetParam();
    state().favour = test.favourBefore;
    startDate(1);
    talkUntilTheQuestion(test.roll);
    EXPECT_EQ(state().walkHomeRoll, test.roll);
    click(test.pickYes ? w().Option1 : w().Option2);
    // The favour draw is queued in the form each roll expects. After roll 1 favour drops by 1 or
    // 2; after roll 0 it rises by 2 to 4, as the cases' numbers show.
    if (test.roll == 1)
        rnd({drawing(test.favourDraw, 2, 1)});
    else
        rnd({drawing(test.favourDraw, 3, 2)});
    pressContinue();
    EXPECT_EQ(state().step, 712);
    EXPECT_EQ(w().Text1.text, test.line);
    EXPECT_EQ(state().favour, test.favourAfter);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    EXPECT_TRUE(w().Command17.enabled);
}

const std::string upset = "小明:嗯?!灵儿同学好像不太高兴的样子!*_*";
const std::string happy = "小明:噢?!灵儿同学好像很开心的样子!^0^";

// Roll 1 upsets her and roll 0 pleases her whichever answer is clicked. Favour can fall below zero
// (1 less 2 is -1) or climb back from below it (-3 plus 4 is 1).
INSTANTIATE_TEST_SUITE_P(Endings, WalkHome,
                         ::testing::Values(WalkHomeCase{1, true, 1, 20, 19, upset},
                                           WalkHomeCase{1, false, 2, 20, 18, upset},
                                           WalkHomeCase{1, true, 2, 1, -1, upset},
                                           WalkHomeCase{0, false, 2, 20, 22, happy},
                                           WalkHomeCase{0, true, 3, 20, 23, happy},
                                           WalkHomeCase{0, true, 4, -3, 1, happy}));

// The backdrop roll, stamina before and the cost drawn, maturity before and after, the days drawn,
// and the date shown once home.
struct HomeCase {
    int backdropRoll;
    int stamina;
    int cost;
    int maturity;
    int maturityAfter;
    int days;
    std::string dateAfter;
};

void PrintTo(const HomeCase& c, std::ostream* os)
{
    *os << "backdrop " << c.backdropRoll << ", stamina " << c.stamina << " less " << c.cost
        << ", maturity " << c.maturity << ", " << c.days << " days";
}

class ComingHome : public Dates, public ::testing::WithParamInterface<HomeCase> {};

// Day 28 plus 2 days gives 30 September; with 3 or 4 days the date passes the thirtieth and lands
// on 1 October. A negative maturity such as -4 comes back as 0, while 0 and 12 stay as they are.
TEST_P(ComingHome, CostsStaminaAndDaysAndFreesTheRoom)
{
    const HomeCase& test = GetParam();
    state().stamina = test.stamina;
    startDate(1, test.backdropRoll);
    talkUntilTheQuestion(0);
    // Step 712 is played with a favour gain first. Maturity and day are set only after it, so only
    // step 713 acts on them.
    rnd({drawing(2, 3, 2)});
    pressContinue();
    state().maturity = test.maturity;
    state().day = 28;
    // Step 713 reads two drawings in order: a stamina cost of 20 to 29, then 2 to 4 days.
    rnd({drawing(test.cost, 10, 20), drawing(test.days, 3, 2)});
    pressContinue();
    EXPECT_EQ(state().step, 713);
    EXPECT_EQ(w().Text1.text, "(终于到家了,打算做什么呢?)");
    EXPECT_EQ(state().stamina, test.stamina - test.cost);
    EXPECT_EQ(state().maturity, test.maturityAfter);
    EXPECT_EQ(w().time.text, test.dateAfter);
    expectBackInTheRoom();
    EXPECT_EQ(state().step, 713) << "nothing is played after the date";
}

// A date that starts at the phone's minimum of 30 ends with 1 to 10.
INSTANTIATE_TEST_SUITE_P(Closings, ComingHome,
                         ::testing::Values(HomeCase{1, 30, 29, -4, 0, 2, "1999 年 9 月 30 日"},
                                           HomeCase{2, 30, 20, 0, 0, 3, "1999 年 10 月 1 日"},
                                           HomeCase{3, 100, 24, 12, 12, 4, "1999 年 10 月 1 日"}));

// The class set before the scene opens and the step it must lead to.
struct OpeningCase {
    int outcomeClass;
    int step;
};

void PrintTo(const OpeningCase& c, std::ostream* os)
{
    *os << "outcome class " << c.outcomeClass;
}

class OpeningScene : public Dates, public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(OpeningScene, GoesOnWithTheDateOrTheConfessionScene)
{
    const OpeningCase& test = GetParam();
    state().calledGirl = 4;
    state().outcomeClass = test.outcomeClass;
    rnd({drawing(3, 3, 1)});
    // The called girl and the class are set by hand, and the scene is opened directly without a
    // call.
    openDateScene(w());
    EXPECT_EQ(state().step, test.step);
    EXPECT_TRUE(w().Image32.visible);
    EXPECT_TRUE(w().Image21.visible);
}

// Classes 1 to 7 lead to confession scenes ten steps apart from 879 (class 3 is 879 + 20 = 899).
// Class 0 and values outside 1 to 7, such as 8 or -1, go on with the ordinary date at 700.
// Backdrop and portrait appear in every case.
INSTANTIATE_TEST_SUITE_P(Classes, OpeningScene,
                         ::testing::Values(OpeningCase{0, 700}, OpeningCase{1, 879},
                                           OpeningCase{2, 889}, OpeningCase{3, 899},
                                           OpeningCase{4, 909}, OpeningCase{5, 919},
                                           OpeningCase{6, 929}, OpeningCase{7, 939},
                                           OpeningCase{8, 700}, OpeningCase{-1, 700}));

}  // namespace
}  // namespace kite::testing
