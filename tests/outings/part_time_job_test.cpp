// 打工: a week of work for a drawn wage, backing out, and the meeting with
// 孙小美 on the third job.

#include "tests/outings/outings_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Shown when 打工 is refused for lack of stamina.
const std::string tooTired = "你要我死啊!不行不行了...先休息一下再说...";
// Shown when the hero answers 否 at step 551.
const std::string backedOut = "哦,算了吧...我可受不了这个苦,我还是回家睡觉吧!";

class Job : public OutingsFixture {
protected:
    // Presses 打工 with the draw of the entry's stamina cost (20 to 29).
    void goToWork(int cost = 20)
    {
        // drawing(cost, 10, 20) gives (cost - 20 + 0.5) / 10: 0.05 for 20 and 0.95 for 29, the
        // middle of each value's interval.
        rnd({drawing(cost, 10, 20)});
        click(w().Command4);
    }
    // Step 550, the answer, and step 551 with the wage and second cost drawn.
    void agreeToWork(int wage = 60, int cost = 20)
    {
        pressContinue();  // 550
        click(w().Option1);
        // The wage is drawn from 50 to 99; a wage of 60 gives (60 - 50 + 0.5) / 50 = 0.21.
        rnd({drawing(wage, 50, 50), drawing(cost, 10, 20)});
        pressContinue();  // 551
    }
    void backOut()
    {
        // No draw is queued, because backing out takes none, and the tests confirm this with
        // expectAllDrawsTaken.
        pressContinue();  // 550
        click(w().Option2);
        pressContinue();  // 551
    }
    void goHome()
    {
        // Queues the single draw that Command1 takes, with value 1.
        rnd({drawing(1, 15, 1)});
        click(w().Command1);
    }
};

TEST_F(Job, BelowFiftyStaminaIsRefused)
{
    // 49 is just below the limit, and 0 and -3 show that low values are not clamped first.
    for (int stamina : {49, 0, -3}) {
        SCOPED_TRACE(stamina);
        state().stamina = stamina;
        // No draw is queued: a refusal must take none, which the check at the end confirms.
        click(w().Command4);
        EXPECT_EQ(w().Text1.text, tooTired);
        EXPECT_EQ(state().stamina, stamina);
        EXPECT_EQ(state().jobVisits, 0);
        EXPECT_FALSE(w().Image18.visible);
        EXPECT_FALSE(w().Command17.enabled);
        EXPECT_TRUE(w().Command4.enabled);
    }
    expectAllDrawsTaken();
}

TEST_F(Job, FiftyIsEnoughToGo)
{
    // Exactly 50 is enough, and the highest entry cost, 29, leaves 21.
    state().stamina = 50;
    goToWork(29);
    EXPECT_EQ(state().stamina, 21);
    EXPECT_EQ(state().jobVisits, 1);
    EXPECT_TRUE(w().Image18.visible);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_EQ(w().Text1.text, "(请单击右方<继续>按钮...)");
    // Step 549 means the next press of Command17 plays step 550.
    EXPECT_EQ(state().step, 549);
    expectAllDrawsTaken();

    pressContinue();
    EXPECT_EQ(w().Text1.text,
              "为了挣点钱,还要做这种事,我命好苦阿...\r\n你真的决定为了这点钱而外出打工吗?\r\n"
              "(单击右方<是>或<否>再单击<继续>来决定!)");
    EXPECT_TRUE(w().Option1.enabled);
    EXPECT_TRUE(w().Option2.enabled);
}

TEST_F(Job, BackingOutKeepsTheCostAndPaysNothing)
{
    state().stamina = 80;
    state().money = 10;
    // The entry cost of 25 takes stamina from 80 to 55, and backing out does not refund it.
    goToWork(25);
    backOut();
    EXPECT_EQ(w().Text1.text, backedOut);
    EXPECT_EQ(state().step, 551);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    EXPECT_EQ(state().stamina, 55);
    EXPECT_EQ(state().money, 10);
    EXPECT_EQ(state().jobVisits, 1);
    // Backing out takes no days.
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    expectAllDrawsTaken();
    goHome();
    EXPECT_FALSE(w().Image18.visible);
    EXPECT_TRUE(w().Command4.enabled);
}

// The four lines of steps 552 to 555, one per press.
const std::vector<std::string> weekLines = {
    "嘿哟...嘿哟...",
    "这...简直...就不是人干的活...",
    "(就这样,过了一个星期...)",
    "小明:我...我实在无法忍受了...我不干了...",
};

struct WeekCase {
    int option;  // 1 是, 0 neither: both mean working
    int stamina;
    int entryCost;
    int wage;
    int weekCost;
};

void PrintTo(const WeekCase& c, std::ostream* os)
{
    *os << "option " << c.option << " stamina " << c.stamina << " wage " << c.wage;
}

// Each WeekCase is one full week of work: its answer, the starting stamina, and the entry cost,
// wage and week cost drawn.
class JobWeek : public Job, public ::testing::WithParamInterface<WeekCase> {};

TEST_P(JobWeek, PaysTheWageAndTakesSixDays)
{
    const WeekCase test = GetParam();
    state().stamina = test.stamina;
    state().money = 15;
    goToWork(test.entryCost);
    pressContinue();  // 550
    select(test.option);
    // The wage and the week's cost are drawn together at step 551.
    rnd({drawing(test.wage, 50, 50), drawing(test.weekCost, 10, 20)});
    pressContinue();  // 551
    expectAllDrawsTaken();
    EXPECT_EQ(w().Text1.text, "不管怎样,我还是要试一试...");
    EXPECT_EQ(state().jobWage, test.wage);
    // Not bounded below: a week begun at 50 may end under 0.
    EXPECT_EQ(state().stamina, test.stamina - test.entryCost - test.weekCost);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    for (const std::string& line : weekLines) {
        pressContinue();
        EXPECT_EQ(w().Text1.text, line);
    }
    // Step 556 announces the wage, but the money and the date change only at 557.
    pressContinue();  // 556
    EXPECT_EQ(w().Text1.text, "打工一周得到金钱: " + num(test.wage) + " 元");
    EXPECT_EQ(state().money, 15);
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    pressContinue();  // 557
    EXPECT_EQ(w().Text1.text, "赶快回家吧!下次说什么也不干了!");
    EXPECT_EQ(state().money, 15 + test.wage);
    // The week takes six days, from 9/1 to 9/7.
    EXPECT_EQ(w().time.text, "1999 年 9 月 7 日");
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_FALSE(c->enabled) << c->name;
}

// The cases cover both working answers, both ends of the wage range (50 and 99) and both ends of
// the costs (20 and 29).
INSTANTIATE_TEST_SUITE_P(Weeks, JobWeek,
                         ::testing::Values(WeekCase{1, 100, 20, 50, 20},
                                           WeekCase{0, 100, 24, 99, 27},
                                           WeekCase{1, 50, 29, 75, 29},
                                           WeekCase{0, 50, 20, 50, 20}));

struct DateCase {
    int year, month, day;
    std::string after;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.year << "-" << c.month << "-" << c.day;
}

class JobCalendar : public Job, public ::testing::WithParamInterface<DateCase> {};

// The week adds six days with 30-day months, and days past the 30th are dropped.
TEST_P(JobCalendar, AWeekPastTheThirtiethEndsOnTheFirst)
{
    const DateCase test = GetParam();
    state().year = test.year;
    state().month = test.month;
    state().day = test.day;
    state().stamina = 100;
    goToWork();
    agreeToWork();
    pressContinue(6);  // 552 to 557
    EXPECT_EQ(w().time.text, test.after);
}

// 9/24 + 6 is 9/30 and stays; 9/25 would be the 31st and becomes 10/1; 3/27 would be the 33rd and
// also becomes 4/1; 12/27 rolls into 2000/1/1.
INSTANTIATE_TEST_SUITE_P(Dates, JobCalendar,
                         ::testing::Values(DateCase{1999, 9, 24, "1999 年 9 月 30 日"},
                                           DateCase{1999, 9, 25, "1999 年 10 月 1 日"},
                                           DateCase{2000, 3, 27, "2000 年 4 月 1 日"},
                                           DateCase{2000, 3, 30, "2000 年 4 月 1 日"},
                                           DateCase{1999, 12, 27, "2000 年 1 月 1 日"}));

const std::vector<std::string> xiaomeiLines = {
    "小明:命苦阿,赚钱也不容易...",
    "女生:hi!",
    "小明:咦?",
    "女生:你也是出来打工的吗?",
    "小明:恩!",
    "女生:我叫 孙小美,我也是出来打工的,以后请你多帮忙了!",
    "小明:你这么小也出来打工?",
    "小美:谁说我小了,我可志气大的很,不然我就不出来打工了!!",
    "小美:我是在XX中学读书的,你呢?",
    "小明:真巧!我们是同校!",
    "小美:真的吗?那以后可要多联系,这是我的电话(得到小美的电话号码!).",
    "小明:嗯!我会的.",
    "小美:bye!",
};

TEST_F(Job, ThirdCountedJobMeetsXiaomeiEvenAfterTwoRefusals)
{
    // girlsMet is raised from 1 to 2 on the meeting's last line.
    state().girlsMet = 1;
    for (int visit = 1; visit <= 2; ++visit) {
        state().stamina = 100;
        goToWork();
        // A visit that backs out still counts in jobVisits.
        backOut();
        EXPECT_EQ(state().jobVisits, visit);
        goHome();
    }
    state().stamina = 100;
    state().money = 30;
    goToWork(22);
    // On the third visit, jobVisits jumps to 50 instead of 3, and the jump marks the meeting as
    // done.
    EXPECT_EQ(state().jobVisits, 50);
    // The entry cost of 22 is still paid: 100 - 22 = 78.
    EXPECT_EQ(state().stamina, 78);
    EXPECT_EQ(state().step, 1399);
    EXPECT_EQ(w().Text1.text, "(请单击右方<继续>按钮...)");
    EXPECT_TRUE(w().Image18.visible);

    for (std::size_t i = 0; i < xiaomeiLines.size(); ++i) {
        SCOPED_TRACE(1400 + i);
        pressContinue();
        EXPECT_EQ(w().Text1.text, xiaomeiLines[i]);
        EXPECT_EQ(w().Image20.visible, i >= 2 && i < 12);
        // The count rises to 2 only with the last line.
        EXPECT_EQ(state().girlsMet, i < 12 ? 1 : 2);
        EXPECT_FALSE(w().Option1.enabled);
    }
    EXPECT_EQ(state().step, 1412);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    // No wage, no days: only the entry was paid.
    EXPECT_EQ(state().money, 30);
    EXPECT_EQ(state().stamina, 78);
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    expectAllDrawsTaken();
    goHome();

    // Once a game: the fourth job is work again.
    state().stamina = 100;
    goToWork();
    // Later visits count on from 50, and step 549 means ordinary work again.
    EXPECT_EQ(state().jobVisits, 51);
    EXPECT_EQ(state().step, 549);
}

}  // namespace
}  // namespace kite::testing
