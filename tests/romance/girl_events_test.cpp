// SPDX-License-Identifier: GPL-3.0-or-later
// The girls' visits at the door and their phone calls.

#include "tests/school/school_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Fixture for the visit at the door and the phone call that can greet the hero when he comes home
// from school.
class GirlEvents : public SchoolFixture {
protected:
    // Comes home from an ordinary school day with all the girls met.
    void comeHome(int homeDraw)
    {
        // With all five girls met, the home draw decides what happens; 10 rings the doorbell in
        // these tests.
        state().girlsMet = 5;
        atSchool();
        goHome(homeDraw);
    }
    // The same, when the phone rings: the caller is drawn after the home draw.
    void comeHomeToACall(int caller)
    {
        state().girlsMet = 5;
        atSchool();
        // The home draw of 5 out of 15 rings the phone, and the second drawing picks the caller
        // among the five girls. Both are queued before Command1 is clicked, since that one click
        // reads them in order.
        rnd({drawing(5, 15, 1), drawing(caller, 5, 1)});
        click(w().Command1);
    }
    // After a visit or a call, no portrait image is left and Continue is off. The room, its
    // outings and the object behind Image6 are usable again.
    void expectBackInTheRoom()
    {
        for (Control* c : {&w().Image19, &w().Image20, &w().Image21, &w().Image22, &w().Image23})
            EXPECT_FALSE(c->visible) << c->name;
        EXPECT_FALSE(w().Command17.enabled);
        EXPECT_TRUE(w().Picture1.enabled);
        for (Control* c : {&w().Command3, &w().Command2, &w().Command4})
            EXPECT_TRUE(c->enabled) << c->name;
        EXPECT_FALSE(w().Command11.enabled) << "离家出走 stays off after a visit or a call";
        EXPECT_FALSE(w().Command1.enabled);
        EXPECT_EQ(whyNotClickable(w(), w().Image6), "");
    }
};

TEST_F(GirlEvents, VisitPlaysThroughAndTakesADay)
{
    state().favour = 30;
    comeHome(10);
    EXPECT_EQ(w().Text1.text, "叮咚..");
    const std::vector<std::string> lines = {
        "嗯?这个时候有谁会来呢?",
        "啊...是..是..",
        "月如:hi!",
        "月如同学,你..你好...",
        "月如:小明同学,你有空吗?",
        "有..有空",
        "月如:那..那你能陪我出去玩吗?",
        "那当然..?\?!!",
        "(稍稍摆点男子汉的架子,不能让她觉得我太随便才好.)",
        "让..让我想想...(作者:这种违心的举动都做得出,真丢脸啊!)",
        "月如:若不方便的话..",
        "没..我没事的..",
        "月如:那我们走吧.",
        "好..好吧!",
        "(就这样,小明和月如一起玩了一个很愉快的一天...)",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int step = 1000 + static_cast<int>(i);
        SCOPED_TRACE(step);
        // The girl at the door is queued just before step 1001, the first step that shows her
        // portrait; Image22 stays visible from 1001 to 1013.
        if (step == 1001)
            queueGirl(3);
        // The draw of 2 read at step 1014 raises favour from 30 to 32, and the day moves on by
        // one.
        if (step == 1014)
            rnd({drawing(2, 2, 1)});
        pressContinue();
        EXPECT_EQ(state().step, step);
        EXPECT_EQ(w().Text1.text, lines[i]);
        EXPECT_EQ(w().Image22.visible, step >= 1001 && step < 1014);
        if (step < 1014) {
            EXPECT_FALSE(w().Picture1.enabled) << "the room waits during the visit";
            EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
        }
    }
    EXPECT_EQ(state().randomGirl, 3);
    EXPECT_EQ(w().time.text, "1999 年 9 月 2 日");
    EXPECT_EQ(state().favour, 32);
    expectBackInTheRoom();
}

// 小美 is girl 5. Her call runs steps 1100 to 1110 and never shows her portrait.
TEST_F(GirlEvents, CallPlaysThroughWithoutAPortraitAndTakesADay)
{
    state().favour = 30;
    state().maturity = 7;
    comeHomeToACall(5);
    EXPECT_EQ(w().Text1.text, "嘟...嘟...");
    EXPECT_EQ(state().girlName, "小美");
    const std::vector<std::string> lines = {
        "电话铃响了,谁的电话呢?",
        "喂!我是小明.",
        "小美:hi,是我!",
        "是..是小美同学.",
        "小美:我这里有一些习题不会做,你能过来帮我看看吗?",
        "(哦?\?!!不知道她是真的不会做还是对我有点意思呢?!哈..说不定..哈..",
        "小美:喂?你怎么了?",
        "噢!没..没什么..(作者:又开始自作多情了!)",
        "我..我这就过来..bye!",
        "(就这样,小明兴高采烈的往小美家去了...)",
        "(不过,回来后好像也并不怎么开心...)",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int step = 1100 + static_cast<int>(i);
        SCOPED_TRACE(step);
        pressContinue();
        EXPECT_EQ(state().step, step);
        EXPECT_EQ(w().Text1.text, lines[i]);
        EXPECT_FALSE(w().Image20.visible);
    }
    EXPECT_EQ(w().time.text, "1999 年 9 月 2 日");
    // The call changes nothing but the day.
    EXPECT_EQ(state().favour, 30);
    EXPECT_EQ(state().maturity, 7);
    EXPECT_EQ(state().stamina, 60);
    expectBackInTheRoom();
}

struct ClosingCase {
    int homeDraw;
    int lastStep;
    int year;
    int month;
    int day;
    std::string after;
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << "step " << c.lastStep << " on " << c.year << "-" << c.month << "-" << c.day;
}

class GirlEventDate : public GirlEvents, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(GirlEventDate, TheClosingDayFollowsTheThirtyDayMonths)
{
    const ClosingCase test = GetParam();
    // A home draw of 5 takes the call path and any other draw the visit. The date is set after the
    // first line, so only the event's last step moves it.
    if (test.homeDraw == 5)
        comeHomeToACall(2);
    else
        comeHome(test.homeDraw);
    state().year = test.year;
    state().month = test.month;
    state().day = test.day;
    // Presses continue until the event's last step: 1014 for a visit, 1110 for a call.
    while (state().step < test.lastStep)
        pressContinue();
    EXPECT_EQ(w().time.text, test.after);
}

// Each event takes one day in 30-day months. 30 March moves to 1 April, 30 December 2001 to 1
// January 2002, and 12 March only to 13 March.
INSTANTIATE_TEST_SUITE_P(Dates, GirlEventDate,
                         ::testing::Values(ClosingCase{10, 1014, 2000, 3, 30, "2000 年 4 月 1 日"},
                                           ClosingCase{5, 1110, 2001, 12, 30, "2002 年 1 月 1 日"},
                                           ClosingCase{10, 1014, 2000, 3, 12,
                                                       "2000 年 3 月 13 日"}));

// A visit must not leave the hero stuck. After step 1014 he can go to school again (schoolVisits
// reaches 2), and an ordinary return home with draw 2 shows the usual line.
TEST_F(GirlEvents, AfterAVisitTheHeroGoesOnWithHisDays)
{
    comeHome(10);
    queueGirl(1);
    rnd({drawing(1, 2, 1)});
    pressContinue(15);
    ASSERT_EQ(state().step, 1014);
    goToSchool(1);
    EXPECT_EQ(state().schoolVisits, 2);
    goHome(2);
    EXPECT_EQ(w().Text1.text, "终于回到家了,打算做什么呢?");
    EXPECT_TRUE(w().Command11.enabled) << "an ordinary return home brings 离家出走 back";
}

}  // namespace
}  // namespace kite::testing
