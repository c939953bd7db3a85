// 商店: the offer of medicine, its answers, and the meeting with 陈佩 on the
// fifth visit.

#include "tests/outings/outings_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

const std::string tooTired = "已经很累了,先休息一下再说!";

// Fixture whose helpers script a shop visit; each helper queues the draws its clicks are expected
// to take, so expectAllDrawsTaken can confirm none was skipped or added.
class Shop : public OutingsFixture {
protected:
    // Presses 商店 with the draws of the visit: the stamina cost (20 to 29)
    // and the price (50 to 149).
    void enterShop(int cost = 20, int price = 100)
    {
        // The stamina cost must be queued before the price, matching the order in which the visit
        // takes its draws.
        rnd({drawing(cost, 10, 20), drawing(price, 100, 50)});
        click(w().Command2);
    }
    // Builds the four-line offer expected at step 199 from the drawn price and the player's
    // current money and medicine, e.g. offer(88, 1000, 0) after the meeting.
    std::string offer(int price, int money, int medicine)
    {
        return lines({"欢迎你光临商店,这里有药品出售,每份单价: " + num(price) + " 元",
                      "具有强效增强体力的功能,你是否要购买药品?",
                      "你现有金钱数:" + num(money) + " 元 现有药品数:" + num(medicine) + "个",
                      "(单击右方<是>或<否>选项,再单击<继续>按钮来决定!)"});
    }
    // From the offer to the room: answer, leave, and go home.
    void finishOrdinaryVisit()
    {
        // The first press answers the offer and the second reaches step 250, where only Command1
        // is enabled.
        pressContinue(2);
        // Going home takes one draw of its own, queued here so the draw check still balances.
        rnd({drawing(1, 15, 1)});
        click(w().Command1);
    }
};

// The refusal is checked at the boundary 29, at zero and at a negative value; no draw may be
// taken, and the visit count, the picture and Continue stay untouched.
TEST_F(Shop, TooTiredBelowThirtyChangesNothing)
{
    for (int stamina : {29, 0, -8}) {
        SCOPED_TRACE(stamina);
        state().stamina = stamina;
        click(w().Command2);
        EXPECT_EQ(w().Text1.text, tooTired);
        EXPECT_EQ(state().stamina, stamina);
        EXPECT_EQ(state().shopVisits, 0);
        EXPECT_FALSE(w().Image10.visible);
        EXPECT_FALSE(w().Command17.enabled);
        // The outing buttons are not disabled by a refused entry.
        for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
            EXPECT_TRUE(c->enabled) << c->name;
    }
    expectAllDrawsTaken();
}

struct EntryCase {
    int stamina;
    int cost;
    int price;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << "stamina " << c.stamina << " cost " << c.cost << " price " << c.price;
}

class ShopEntry : public Shop, public ::testing::WithParamInterface<EntryCase> {};

// Each case starts with 77 money and 2 medicine so the offer text can be checked against known
// values; stamina drops by the drawn cost, e.g. 130 - 29 = 101, with no cap applied.
TEST_P(ShopEntry, ChargesCountsAndMakesTheOffer)
{
    const EntryCase test = GetParam();
    state().stamina = test.stamina;
    state().money = 77;
    state().medicine = 2;
    enterShop(test.cost, test.price);
    expectAllDrawsTaken();

    EXPECT_EQ(state().stamina, test.stamina - test.cost);
    EXPECT_EQ(state().shopVisits, 1);
    EXPECT_EQ(state().medicinePrice, test.price);
    EXPECT_TRUE(w().Image10.visible);
    // While the offer is pending, every outing button and Frame1 are disabled, leaving only the
    // 是/否 options and Continue.
    for (Control* c :
         {&w().Command1, &w().Command2, &w().Command3, &w().Command4, &w().Command5, &w().Command6,
          &w().Command7, &w().Command8, &w().Command9, &w().Command10, &w().Command11, &w().Frame1})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_EQ(w().Text1.text, offer(test.price, 77, 2));
    EXPECT_TRUE(w().Option1.enabled);
    EXPECT_TRUE(w().Option2.enabled);
    EXPECT_TRUE(w().Command17.enabled);
    // Step 199 means the next Continue runs step 200, which reads the answer.
    EXPECT_EQ(state().step, 199);
}

// The cases hit stamina of exactly 30 and both ends of the cost range (20, 29) and the price range
// (50, 149).
INSTANTIATE_TEST_SUITE_P(Draws, ShopEntry,
                         ::testing::Values(EntryCase{30, 20, 50}, EntryCase{30, 29, 149},
                                           EntryCase{100, 25, 99}, EntryCase{130, 29, 50}));

struct AnswerCase {
    int option;  // 1 是, 2 否, 0 neither
    int money;
    int price;
    std::string text;
    int moneyAfter;
    int medicineAfter;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << "option " << c.option << " money " << c.money << " price " << c.price;
}

const std::string sold = "好的!一份药品请拿好,欢迎下次再来!";
const std::string tooPoor = "钱都没有带够,就想买东西,你做梦阿,快给我出去!!";
const std::string refused = "什么?不要吗?那你到这里来干什么?出去出去!!";

class ShopAnswer : public Shop, public ::testing::WithParamInterface<AnswerCase> {};

// A purchase needs money at least equal to the price: 100 against 100 buys and leaves 0, while 99
// against 100, zero money and negative money are turned away with money and medicine unchanged.
TEST_P(ShopAnswer, OnlyYesWithEnoughMoneyBuysOnePortion)
{
    const AnswerCase test = GetParam();
    state().money = test.money;
    state().medicine = 1;
    enterShop(20, test.price);
    select(test.option);
    pressContinue();  // step 200
    EXPECT_EQ(w().Text1.text, test.text);
    EXPECT_EQ(state().money, test.moneyAfter);
    EXPECT_EQ(state().medicine, test.medicineAfter);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    EXPECT_TRUE(w().Command17.enabled);
    // Step 249 means the following Continue runs step 250, the way out.
    EXPECT_EQ(state().step, 249);
    // The selection itself stays as the player left it.
    EXPECT_EQ(w().Option1.value, test.option == 1);
    EXPECT_EQ(w().Option2.value, test.option == 2);
}

// Option 0 selects neither answer and gets the same refusal and unchanged totals as 否.
INSTANTIATE_TEST_SUITE_P(Answers, ShopAnswer,
                         ::testing::Values(AnswerCase{1, 100, 100, sold, 0, 2},
                                           AnswerCase{1, 99, 100, tooPoor, 99, 1},
                                           AnswerCase{1, 500, 149, sold, 351, 2},
                                           AnswerCase{1, 0, 50, tooPoor, 0, 1},
                                           AnswerCase{1, -20, 50, tooPoor, -20, 1},
                                           AnswerCase{2, 500, 50, refused, 500, 1},
                                           AnswerCase{0, 500, 50, refused, 500, 1}));

// enterShop does not reset the options, so a 是 still selected from earlier answers the offer: 200
// - 120 leaves 80 money and one portion.
TEST_F(Shop, TheYesLeftFromTheOpeningQuestionBuys)
{
    // The tutorial was started with 是, and nothing has cleared it since.
    ASSERT_TRUE(w().Option1.value);
    state().money = 200;
    enterShop(20, 120);
    pressContinue();
    EXPECT_EQ(w().Text1.text, sold);
    EXPECT_EQ(state().money, 80);
    EXPECT_EQ(state().medicine, 1);
}

TEST_F(Shop, LeavingOpensOnlyGoHomeAndTakesNoTime)
{
    state().money = 500;
    enterShop(20, 60);
    click(w().Option1);
    pressContinue(2);  // the answer, then step 250
    EXPECT_EQ(state().step, 250);
    EXPECT_EQ(w().Text1.text, "忙了一天了,先回去休息吧!");
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_FALSE(c->enabled) << c->name;
    // A purchase is one portion a visit.
    EXPECT_EQ(state().medicine, 1);

    // The time label still shows the starting day after going home, so the visit costs no day.
    rnd({drawing(1, 15, 1)});
    click(w().Command1);
    EXPECT_FALSE(w().Image10.visible);
    EXPECT_TRUE(w().Command2.enabled);
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    expectAllDrawsTaken();
}

// Text of steps 1350 to 1366, one entry per Continue press; entry i is shown at step 1350 + i.
const std::vector<std::string> chenPeiLines = {
    "(点击右方<继续>按钮!)",
    "小明:今天商店的人可真多呀!",
    "小明:看看有什么可以买的?!",
    "女生:哇~~",
    "女生:啊~~不好了,有人偷钱包...",
    "小明:嗯?!!",
    "小明:看你往哪里跑!!",
    "霹雳啪啦...乒乒乓乓...扑哧扑哧...哇~~~啊~~~",
    "......",
    "小明:小姐,你..你的钱包...(扑哧..倒下去了!)",
    "女生:你..你没事吧?\?!!",
    "小明:没..没事...(这么快就醒过来了?!)",
    "小明:不..不过还是让那小偷跑了...",
    "女生:没关系,谢谢你!",
    "女生:我叫 陈佩,是XX中学的,下次我一定来感谢你(得到佩的电话号码)!",
    "小明:噢?!竟和我是一所学校的!!",
    "佩:那我先走了.谢谢你!",
};

// Visits one to four are ordinary; on the fifth the count jumps to 50, which marks the meeting as
// done, and the story replaces the offer.
TEST_F(Shop, FifthCountedVisitMeetsChenPeiInsteadOfTheOffer)
{
    // girlsMet starts at 2 so the rise to 3 on the last line shows that the meeting was recorded.
    state().girlsMet = 2;
    for (int visit = 1; visit <= 4; ++visit) {
        state().stamina = 100;
        enterShop();
        EXPECT_EQ(state().shopVisits, visit);
        finishOrdinaryVisit();
        // A tired press in between is not a visit.
        state().stamina = 10;
        click(w().Command2);
        EXPECT_EQ(w().Text1.text, tooTired);
        EXPECT_EQ(state().shopVisits, visit);
    }

    state().stamina = 100;
    state().money = 1000;
    // Stamina is still charged (100 - 24 = 76) and the price is still drawn, even though no offer
    // is made.
    enterShop(24, 70);
    expectAllDrawsTaken();  // the price is drawn on this visit too
    EXPECT_EQ(state().shopVisits, 50);
    EXPECT_EQ(state().stamina, 76);
    EXPECT_EQ(w().Text1.text, "来到商店.");
    // Step 1349 makes the next Continue run 1350, the first story line.
    EXPECT_EQ(state().step, 1349);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_TRUE(w().Image10.visible);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);

    for (std::size_t i = 0; i < chenPeiLines.size(); ++i) {
        SCOPED_TRACE(1350 + i);
        pressContinue();
        EXPECT_EQ(w().Text1.text, chenPeiLines[i]);
        // Her picture stands from the purse's return to her goodbye.
        EXPECT_EQ(w().Image21.visible, i >= 9 && i < 16);
        // The count of girls met rises only with the last line, index 16.
        EXPECT_EQ(state().girlsMet, i < 16 ? 2 : 3);
    }
    // Seventeen presses from 1349 end at 1366, where only Command1 is open.
    EXPECT_EQ(state().step, 1366);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    // Nothing was sold on the meeting visit.
    EXPECT_EQ(state().money, 1000);
    EXPECT_EQ(state().medicine, 0);
    expectAllDrawsTaken();

    rnd({drawing(1, 15, 1)});
    click(w().Command1);
    EXPECT_FALSE(w().Image10.visible);

    // She is met once a game: the sixth visit is an ordinary offer.
    state().stamina = 100;
    enterShop(20, 88);
    // The count goes on from 50 to 51, past the meeting value, so the meeting does not come again.
    EXPECT_EQ(state().shopVisits, 51);
    EXPECT_EQ(state().step, 199);
    EXPECT_EQ(w().Text1.text, offer(88, 1000, 0));
}

// A saved count already at 50 skips the meeting and gives an ordinary offer at 51.
TEST_F(Shop, ALoadedCountPastTheMeetingKeepsCounting)
{
    state().shopVisits = 50;
    enterShop();
    EXPECT_EQ(state().shopVisits, 51);
    EXPECT_EQ(state().step, 199);
}

}  // namespace
}  // namespace kite::testing
