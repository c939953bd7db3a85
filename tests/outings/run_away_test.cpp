// 离家出走: the question, the eleven days on the road, the thugs, the three
// ways home, and the meeting with 林月如 after the second won fight.

#include "tests/outings/road_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Shown when stamina is below 30.
const std::string tooTired = "不行,不行...这样出去等于送死嘛,先休息一下再说!";
// Shown when martial is below 10.
const std::string tooWeak = "武力这么差,你可知道江湖险恶,先提高些再说!";
const std::string question =
    "真的打算离家出走吗?要知道江湖险恶,你这一走前途未卜,你可要考虑清楚阿!\r\n你全都准备好了吗?\r\n"
    "(单击右方<是>或<否>再单击<继续>按钮来决定!)";
// The text shown on reaching home, whether after a flight, a victory or a defeat.
const std::string home = "终于到家了,做些什么呢?";

using RunAway = RoadFixture;

struct AskCase {
    int stamina;
    int martial;
    std::string refusal;  // empty: the question is asked
};

void PrintTo(const AskCase& c, std::ostream* os)
{
    *os << "stamina " << c.stamina << " martial " << c.martial;
}

class RunAwayAsk : public RunAway, public ::testing::WithParamInterface<AskCase> {};

// A refusal changes nothing, while asking the question resets both attack ticks.
TEST_P(RunAwayAsk, TirednessIsTestedBeforeStrength)
{
    const AskCase test = GetParam();
    state().stamina = test.stamina;
    state().martial = test.martial;
    state().heroAttackTick = 4;  // as a won fight leaves it
    state().enemyAttackTick = 2;
    click(w().Command11);
    // Neither check takes a draw.
    expectAllDrawsTaken();
    EXPECT_EQ(state().stamina, test.stamina);
    if (!test.refusal.empty()) {
        EXPECT_EQ(w().Text1.text, test.refusal);
        EXPECT_FALSE(w().Command17.enabled);
        EXPECT_FALSE(w().Option1.enabled);
        EXPECT_TRUE(w().Picture1.enabled);
        for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
            EXPECT_TRUE(c->enabled) << c->name;
        // A refusal leaves the tick as the previous fight left it.
        EXPECT_EQ(state().heroAttackTick, 4);
        return;
    }
    EXPECT_EQ(w().Text1.text, question);
    EXPECT_EQ(state().step, 299);
    // Both ticks start from 0 for the fight to come.
    EXPECT_EQ(state().heroAttackTick, 0);
    EXPECT_EQ(state().enemyAttackTick, 0);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_TRUE(w().Option1.enabled);
    EXPECT_TRUE(w().Option2.enabled);
    for (Control* c : {&w().Picture1, &w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_FALSE(c->enabled) << c->name;
}

// Stamina must be at least 30 and martial at least 10; {29, 9} gives tooTired, which shows that
// stamina is tested first, and 130 shows that there is no upper limit.
INSTANTIATE_TEST_SUITE_P(Boundaries, RunAwayAsk,
                         ::testing::Values(AskCase{30, 10, ""}, AskCase{29, 100, tooTired},
                                           AskCase{100, 9, tooWeak}, AskCase{29, 9, tooTired},
                                           AskCase{-5, -5, tooTired}, AskCase{130, 10, ""}));

class RunAwayAnswer : public RunAway, public ::testing::WithParamInterface<int> {};

TEST_P(RunAwayAnswer, OnlyYesSetsOut)
{
    const int option = GetParam();
    click(w().Command11);
    select(option);
    pressContinue();  // 300
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    // Only 1 sets out and moves to step 349.
    if (option == 1) {
        EXPECT_EQ(w().Text1.text, "出发!出发!终于可以过无拘无束的生活了,哈...");
        EXPECT_EQ(state().step, 349);
        EXPECT_TRUE(w().Command17.enabled);
        EXPECT_FALSE(w().Picture1.enabled);
        return;
    }
    // 2, or no answer at all, gives up the trip at no cost.
    EXPECT_EQ(w().Text1.text, "江湖险恶...万一有什么三长两短...等等再说...");
    EXPECT_FALSE(w().Command17.enabled);
    for (Control* c : {&w().Picture1, &w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_EQ(state().stamina, 100);
    // 5 is the charm the tutorial leaves.
    EXPECT_EQ(state().charm, 5);
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    expectAllDrawsTaken();
}

// 0 stands for neither option selected.
INSTANTIATE_TEST_SUITE_P(Options, RunAwayAnswer, ::testing::Values(1, 2, 0));

TEST_F(RunAway, ElevenDaysOnTheRoadOneASecond)
{
    agreeToRunAway();
    pressContinue();  // 350
    EXPECT_EQ(w().Text1.text,
              "没想到外面的世界一点也不精彩,这么荒凉!我已经三天没有吃饭了,这往后的日子可咋过呀...");
    EXPECT_EQ(visibleFigures(), (std::vector<std::string>{"Image11", "Image12"}));
    // Image12 starts at 4800 and moves 100 to the left each day.
    EXPECT_EQ(w().Image12.rect.left, 4800);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_EQ(runningTimers(), std::vector<std::string>{"Timer6"});
    EXPECT_EQ(w().Timer6.interval, 1000);

    for (int day = 1; day <= 10; ++day) {
        SCOPED_TRACE(day);
        // 999 ms changes nothing; only the 1000th ms brings the next day.
        clock.advance(999);
        EXPECT_EQ(state().runawayDays, day - 1);
        clock.advance(1);
        EXPECT_EQ(state().runawayDays, day);
        EXPECT_EQ(w().time.text, "1999 年 9 月 " + num(1 + day) + " 日");
        EXPECT_EQ(w().Image12.rect.left, 4800 - 100 * day);
        EXPECT_FALSE(w().Command17.enabled);
    }
    // The eleventh tick ends the road: day 12, Image12 at 4800 - 1100 = 3700, the counter back to
    // 0, Timer6 stopped and step 399.
    clock.advance(1000);
    EXPECT_EQ(w().time.text, "1999 年 9 月 12 日");
    EXPECT_EQ(w().Image12.rect.left, 3700);
    EXPECT_EQ(state().runawayDays, 0);
    EXPECT_TRUE(runningTimers().empty());
    EXPECT_EQ(state().step, 399);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_EQ(w().Text1.text, "(请单击右方<继续>按钮继续!)");
    // The road costs nothing by itself.
    EXPECT_EQ(state().stamina, 100);
    expectAllDrawsTaken();

    // With the timer stopped, more time changes nothing.
    clock.advance(5000);
    EXPECT_EQ(w().time.text, "1999 年 9 月 12 日");
}

TEST_F(RunAway, TheRoadCrossesIntoTheNextYear)
{
    state().year = 1999;
    state().month = 12;
    state().day = 25;
    walkTheRoad();
    // Unlike rests and work weeks, the road counts every day: 12/25 to 12/30 is 5 days, and 6 more
    // reach 1/6.
    EXPECT_EQ(w().time.text, "2000 年 1 月 6 日");
    EXPECT_EQ(state().year, 2000);
    EXPECT_EQ(state().month, 1);
    EXPECT_EQ(state().day, 6);
}

const std::vector<std::string> thugLines = {
    "嗨!小子,有钱有表交出来!!",
    "小明:??",
    "不良少年:你小子听到没有?我在跟你讲话呢!",
    "小明:今天怎么这么倒霉,惨了惨了...",
};

TEST_F(RunAway, ThugsStopTheHeroAndAskFightOrFlight)
{
    state().stamina = 87;
    state().martial = 23;
    state().medicine = 3;
    walkTheRoad();
    for (std::size_t i = 0; i < thugLines.size(); ++i) {
        pressContinue();
        EXPECT_EQ(w().Text1.text, thugLines[i]);
        // Image15 appears with the fourth line and stays shown.
        EXPECT_EQ(w().Image15.visible, i == 3);
    }
    pressContinue();  // 404
    // The status line reads stamina, martial and medicine from the state.
    EXPECT_EQ(w().Text1.text, "你现在的体力:87 武力:23 药品数:3 个\r\n你决定战斗吗?\r\n"
                              "(单击右方<是>或<否>再单击<继续>按钮来决定)\r\n"
                              "(单击<否>将逃跑,你会失去部分金钱,部分能力值下降!)");
    EXPECT_TRUE(w().Option1.enabled);
    EXPECT_TRUE(w().Option2.enabled);
}

struct FlightCase {
    int stamina;
    int money;
    int charmLoss;
};

void PrintTo(const FlightCase& c, std::ostream* os)
{
    *os << "stamina " << c.stamina << " charm loss " << c.charmLoss;
}

class RunAwayFlight : public RunAway, public ::testing::WithParamInterface<FlightCase> {};

TEST_P(RunAwayFlight, CostsCharmAndLeavesStaminaAtOne)
{
    const FlightCase test = GetParam();
    state().stamina = test.stamina;
    state().money = test.money;
    meetThugs();
    click(w().Option2);
    pressContinue();  // 405
    EXPECT_EQ(w().Text1.text, "若是和他们打起来吹亏得可能是我,还是逃为上策...");
    EXPECT_EQ(state().step, 405);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    EXPECT_TRUE(w().Command17.enabled);

    // The charm loss is drawn from 10 to 19 with drawing(loss, 10, 10).
    rnd({drawing(test.charmLoss, 10, 10)});
    pressContinue();  // 406
    expectAllDrawsTaken();
    EXPECT_EQ(w().Text1.text, home);
    EXPECT_EQ(state().charm, 5 - test.charmLoss);
    // Stamina is set to 1 whether it was 35, 100 or 130.
    EXPECT_EQ(state().stamina, 1);
    EXPECT_EQ(state().money, test.money);  // the flight costs no money
    // Image12 returns to its starting 4800, ready for the next trip.
    EXPECT_EQ(w().Image12.rect.left, 4800);
    EXPECT_TRUE(visibleFigures().empty());
    EXPECT_FALSE(w().Image18.visible);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_FALSE(w().Command1.enabled);
    for (Control* c : {&w().Picture1, &w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_EQ(state().streetWins, 0);
    // The date keeps the road's eleven days.
    EXPECT_EQ(w().time.text, "1999 年 9 月 12 日");
    // Straight into the room, without 回家.
    EXPECT_EQ(whyNotClickable(w(), w().Image2), "");
}

INSTANTIATE_TEST_SUITE_P(Losses, RunAwayFlight,
                         ::testing::Values(FlightCase{100, 0, 10}, FlightCase{35, 80, 19},
                                           FlightCase{130, 12, 14}));

class RunAwayFightAnswer : public RunAway, public ::testing::WithParamInterface<int> {};

TEST_P(RunAwayFightAnswer, YesOrNoChoiceFights)
{
    meetThugs();
    select(GetParam());
    pressContinue();  // 405
    EXPECT_EQ(
        w().Text1.text,
        "一不作二不休,跟他们拚了,反正我也已经快不行了,搞不好若能打败他们我还能赚一票!哈...哈...");
    // Whether the answer was 是 or none, the fight starts at step 409 with the thugs at 100
    // stamina.
    EXPECT_EQ(state().step, 409);
    EXPECT_EQ(state().enemyStamina, 100);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    EXPECT_TRUE(w().Command17.enabled);
}

INSTANTIATE_TEST_SUITE_P(Options, RunAwayFightAnswer, ::testing::Values(1, 0));

struct VictoryCase {
    int maturityGain;
    int moneyGain;
};

class RunAwayVictory : public RunAway, public ::testing::WithParamInterface<VictoryCase> {};

TEST_P(RunAwayVictory, PaysMaturityAndMoneyThenGoesHome)
{
    const VictoryCase test = GetParam();
    state().money = 40;
    winFight();
    // Stops the test if the fight did not end at step 499.
    ASSERT_EQ(state().step, 499);
    // Maturity rises by 10 to 19 and money by 5 to 34, both drawn at step 500.
    rnd({drawing(test.maturityGain, 10, 10), drawing(test.moneyGain, 30, 5)});
    pressContinue();  // 500
    expectAllDrawsTaken();
    EXPECT_EQ(w().Text1.text, "赶快回家吧!");
    EXPECT_EQ(state().maturity, 5 + test.maturityGain);
    EXPECT_EQ(state().money, 40 + test.moneyGain);
    // The win is counted only at step 501.
    EXPECT_EQ(state().streetWins, 0);

    pressContinue();  // 501
    EXPECT_EQ(w().Text1.text, home);
    EXPECT_EQ(state().streetWins, 1);
    EXPECT_TRUE(visibleFigures().empty());
    EXPECT_FALSE(w().Command17.enabled);
    for (Control* c : {&w().Picture1, &w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_EQ(w().time.text, "1999 年 9 月 12 日");
}

INSTANTIATE_TEST_SUITE_P(Spoils, RunAwayVictory,
                         ::testing::Values(VictoryCase{10, 5}, VictoryCase{19, 34},
                                           VictoryCase{14, 20}));

TEST_F(RunAway, DefeatBegsAndGoesHomeWithStaminaOne)
{
    state().money = 90;
    // Uses the default losses of 10 martial and 5 temperament.
    loseFight();
    ASSERT_EQ(state().step, 509);
    EXPECT_TRUE(w().Image15.visible);
    pressContinue();  // 510
    EXPECT_EQ(w().Text1.text, "大哥...你要什么你就拿去吧...");
    EXPECT_TRUE(w().Image15.visible);
    pressContinue();  // 511
    EXPECT_EQ(w().Text1.text, "我为什么这么倒霉?!哎...赶快回去吧...");
    EXPECT_FALSE(w().Image15.visible);
    pressContinue();  // 512
    EXPECT_EQ(w().Text1.text, home);
    EXPECT_EQ(state().stamina, 1);
    // The thugs take all 90.
    EXPECT_EQ(state().money, 0);
    EXPECT_EQ(state().streetWins, 0);
    EXPECT_TRUE(visibleFigures().empty());
    EXPECT_FALSE(w().Command17.enabled);
    for (Control* c : {&w().Picture1, &w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
    expectAllDrawsTaken();
}

TEST_F(RunAway, FlightsAndDefeatsNeverBringTheMeeting)
{
    state().streetWins = 1;
    loseFight();
    // The three presses play steps 510 to 512.
    pressContinue(3);
    state().stamina = 100;
    state().martial = 10;
    meetThugs();
    click(w().Option2);
    rnd({drawing(10, 10, 10)});
    // Steps 405 and 406 of the flight, with the charm loss drawn.
    pressContinue(2);
    EXPECT_EQ(state().streetWins, 1);
    state().stamina = 100;
    agreeToRunAway();
    pressContinue();  // 350: the road again
    // The next trip shows the ordinary road with Timer6, not the meeting, because a defeat and a
    // flight added no wins.
    EXPECT_EQ(runningTimers(), std::vector<std::string>{"Timer6"});
}

const std::vector<std::string> yueruLines = {
    "小明:离家出走一点也不好玩.",
    "小明:嗯?!前面发生什么事了?",
    "小明:好像..不良少年又在干坏事了,欺负人家小女孩!",
    "小明:喂!你们干什么?",
    "不良少年:小子你不要多管闲事!",
    "女生:他们敲诈我,快帮帮我!",
    "小明:又是敲诈,我每次离家出走都要被敲诈,这次绝不绕你们!",
    "不良少年:欠扁!给我上...",
    "哐嘡哐嘡...扑哧扑哧...噢~哇!!",
    "不良少年:这次算你命大,下次有你好看...哎哟..好痛好痛...",
    "女生:谢谢你..",
    "小明:没关系,这些家伙老被我扁了...",
    "女生:我叫 林月如,这次真太感激你了,若不是你...",
    "小明:我叫小明.在XX上学...",
    "月如:是吗?真巧我和你同校,我是XX班的,有空过来玩,我要好好谢谢你呢!(得到月如的电话号码)",
    "小明:好的!",
    "月如:再见!",
};

TEST_F(RunAway, TheTripAfterTheSecondWinMeetsYueru)
{
    // Raised from 3 to 5 on the meeting's last line.
    state().girlsMet = 3;
    for (int win = 1; win <= 2; ++win) {
        state().stamina = 100;
        winFight();
        rnd({drawing(10, 10, 10), drawing(5, 30, 5)});
        pressContinue(2);  // 500, 501
        EXPECT_EQ(state().streetWins, win);
    }

    state().stamina = 100;
    agreeToRunAway();
    pressContinue();  // 350, first entry only
    EXPECT_EQ(state().streetWins, 50);
    EXPECT_EQ(w().Text1.text, "单击右方<继续>按钮继续!");
    EXPECT_EQ(state().step, 1449);
    // Only Image11 is shown, the road timer is not started, and step 1449 leads into the meeting.
    EXPECT_EQ(visibleFigures(), std::vector<std::string>{"Image11"});
    EXPECT_TRUE(runningTimers().empty());
    EXPECT_TRUE(w().Command17.enabled);
    // The meeting takes no days, so the date is kept for comparison.
    const std::string date = w().time.text;

    for (std::size_t i = 0; i < yueruLines.size(); ++i) {
        SCOPED_TRACE(1450 + i);
        pressContinue();
        EXPECT_EQ(w().Text1.text, yueruLines[i]);
        EXPECT_EQ(w().Image22.visible, i >= 10 && i < 16);
        EXPECT_EQ(state().girlsMet, i < 16 ? 3 : 5);
        // Picture1 is enabled only with the last line.
        EXPECT_EQ(w().Picture1.enabled, i == 16);
    }
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    // Command11 stays disabled until the hero goes home.
    EXPECT_FALSE(w().Command11.enabled);
    EXPECT_EQ(w().time.text, date);
    EXPECT_EQ(state().stamina, 100);
    expectAllDrawsTaken();

    // The single draw of Command1, as for any return home.
    rnd({drawing(1, 15, 1)});
    click(w().Command1);
    EXPECT_FALSE(w().Image11.visible);
    EXPECT_TRUE(w().Command11.enabled);

    // Once a game: the next trip is the road and its thugs, and a win
    // counts on from 50.
    winFight();
    rnd({drawing(10, 10, 10), drawing(5, 30, 5)});
    pressContinue(2);
    // The next win counts on from 50, so the meeting never repeats.
    EXPECT_EQ(state().streetWins, 51);
}

}  // namespace
}  // namespace kite::testing
