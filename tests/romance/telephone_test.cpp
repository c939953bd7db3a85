// SPDX-License-Identifier: GPL-3.0-or-later
// The telephone in the hero's room: the list of known girls, a call that she
// declines or accepts, and the final call once the school years are over.

#include "romance/telephone.hpp"
#include "tests/romance/phone_fixture.hpp"

#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

using Telephone = PhoneFixture;

// Three stamina values below the threshold, one short, zero and negative, share one fixture; a
// refused call changes nothing, so each pass starts from the same room and shows only the tired
// line.
TEST_F(Telephone, TooTiredToCallBelowThirtyStamina)
{
    for (int stamina : {29, 0, -5}) {
        // Tags any failure with the stamina value under test, since all three values run inside
        // one test.
        SCOPED_TRACE(stamina);
        state().stamina = stamina;
        openList();
        EXPECT_EQ(w().Text1.text, "太累了!休息一下再说吧!");
        EXPECT_FALSE(w().Picture2.visible);
        expectRoomObjectsEnabled(true);
        // Command2, Command3, Command4 and Command11 are the four outing buttons; they recur as a
        // group wherever the room is locked or freed.
        for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
            EXPECT_TRUE(c->enabled) << c->name;
    }
}

// At exactly 30 stamina the list opens: Picture2 appears and the room and the four outings are
// locked.
TEST_F(Telephone, OpeningTheListLocksTheRoomButTheCalendarAndPortrait)
{
    state().stamina = 30;
    openList();
    EXPECT_TRUE(w().Picture2.visible);
    EXPECT_EQ(w().Text1.text, "给谁打电话呢?");
    expectRoomObjectsEnabled(false);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_FALSE(c->enabled) << c->name;
    // Image1, Image7 and Picture1 stay enabled while the rest of the room is locked.
    EXPECT_TRUE(w().Image1.enabled);
    EXPECT_TRUE(w().Image7.enabled);
    EXPECT_TRUE(w().Picture1.enabled);
    // whyNotClickable returns an empty string when a control can be clicked, so these two checks
    // require Image24 and Image25 to stay usable on the open list.
    EXPECT_EQ(whyNotClickable(w(), w().Image24), "");
    EXPECT_EQ(whyNotClickable(w(), w().Image25), "");
}

// One row of the list table: the four meeting counters to set and the girl indexes the list must
// then show; every row includes girl 1.
struct KnownCase {
    const char* what;
    int schoolVisits;
    int streetWins;
    int shopVisits;
    int jobVisits;
    std::set<int> listed;  // girl indexes
};

// Lets gtest name each instance by its description instead of dumping the struct's bytes.
void PrintTo(const KnownCase& c, std::ostream* os)
{
    *os << c.what;
}

class PhoneList : public PhoneFixture, public ::testing::WithParamInterface<KnownCase> {};

// Each counter at 50 or more adds one girl: schoolVisits adds 2, streetWins 3, shopVisits 4 and
// jobVisits 5, while girl 1 is always shown; a listed entry must also be clickable.
TEST_P(PhoneList, ShowsExactlyTheGirlsWhoseNumbersHeKnows)
{
    const KnownCase& test = GetParam();
    state().schoolVisits = test.schoolVisits;
    state().streetWins = test.streetWins;
    state().shopVisits = test.shopVisits;
    state().jobVisits = test.jobVisits;
    openList();
    for (int girl = 1; girl <= 5; ++girl) {
        // A std::set holds each index once, so count is 0 or 1.
        const bool listed = test.listed.count(girl) == 1;
        EXPECT_EQ(entry(girl).visible, listed) << name(girl);
        if (listed) {
            EXPECT_EQ(whyNotClickable(w(), entry(girl)), "") << name(girl);
        }
    }
}

// Rows pair 49 with 50 on every counter to pin the threshold at 50 inclusive; "shop and job" shows
// that low values on the other two counters add nobody.
INSTANTIATE_TEST_SUITE_P(Counters, PhoneList,
                         ::testing::Values(KnownCase{"nobody met", 0, 0, 0, 0, {1}},
                                           KnownCase{
                                               "every counter one short", 49, 49, 49, 49, {1}},
                                           KnownCase{"丽 at exactly 50", 50, 0, 0, 0, {1, 2}},
                                           KnownCase{"月如 after many wins", 0, 51, 0, 0, {1, 3}},
                                           KnownCase{"佩 at exactly 50", 0, 0, 50, 0, {1, 4}},
                                           KnownCase{"小美 at exactly 50", 0, 0, 0, 50, {1, 5}},
                                           KnownCase{"shop and job", 3, 2, 55, 60, {1, 4, 5}},
                                           KnownCase{"everyone", 50, 50, 50, 50, {1, 2, 3, 4, 5}}));

// The list remembers every name it has shown: after one opening with everyone known, zeroing all
// four counters still leaves the five entries visible.
TEST_F(Telephone, ANameOnceShownStaysListed)
{
    knowEveryone();
    openList();
    // Closes the list before the counters change, so the second openList builds it afresh.
    click(w().Image24);
    // As after loading a game saved before any of the meetings.
    state().schoolVisits = 0;
    state().streetWins = 0;
    state().shopVisits = 0;
    state().jobVisits = 0;
    openList();
    for (int girl = 1; girl <= 5; ++girl)
        EXPECT_TRUE(entry(girl).visible) << name(girl);
}

// Leaving the list ends the phone visit without spending anything: step, date and confessionPhase
// are as before and Command17 stays off.
TEST_F(Telephone, ExitClosesTheListAndFreesTheRoom)
{
    state().step = 120;
    openList();
    click(w().Image24);
    EXPECT_FALSE(w().Picture2.visible);
    EXPECT_EQ(w().Text1.text, "现在干什么呢?");
    expectRoomObjectsEnabled(true);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_EQ(state().step, 120);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_EQ(state().confessionPhase, 0);
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
}

// The exit enables the four outings unconditionally, not by restoring what they were before the
// list opened.
TEST_F(Telephone, ExitEnablesTheOutingsEvenIfTheyWereOff)
{
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        MainWindow::disable(*c);
    openList();
    click(w().Image24);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
}

class Dialling : public PhoneFixture, public ::testing::WithParamInterface<int> {};

// Choosing a name hides the list, records the girl by name and index, parks the story at step 599
// and keeps the room locked; the next press rings at step 600.
TEST_P(Dialling, PickingANameStartsTheCall)
{
    const int girl = GetParam();
    knowEveryone();
    dial(girl);
    EXPECT_FALSE(w().Picture2.visible);
    // The line is built from the girl's name, so each of the five instances checks its own text.
    EXPECT_EQ(w().Text1.text, "好吧!就给" + name(girl) + "打电话.");
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_EQ(state().step, 599);
    EXPECT_EQ(state().girlName, name(girl));
    EXPECT_EQ(state().calledGirl, girl);
    // The room and the outings wait for the call to end.
    expectRoomObjectsEnabled(false);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_FALSE(c->enabled) << c->name;
    pressContinue();
    EXPECT_EQ(state().step, 600);
    EXPECT_EQ(w().Text1.text, "嘟...嘟...");
}

// Runs the dialling test once for each of the five girls.
INSTANTIATE_TEST_SUITE_P(Girls, Dialling, ::testing::Values(1, 2, 3, 4, 5));

// Traces a whole refused call: each press moves one step from 600 to 610 and shows one line, with
// the answer drawn on the way to 606 and the charm loss and days drawn on the way to 610.
TEST_F(Telephone, ADeclinedCallPlaysThroughAndCostsCharmAndDays)
{
    // A shopVisits of 50 is what puts girl 4 on the list, so dial(4) can pick her.
    state().shopVisits = 50;
    state().charm = 10;
    state().maturity = 4;
    state().favour = 12;
    state().stamina = 40;
    dial(4);
    const std::vector<std::string> lines = {
        "嘟...嘟...",
        "佩:喂!",
        "hi!是..是我...",
        "佩:哦?!是 小明同学,找我有事吗?",
        "没..没什么事..我想问你有空吗?",
        "我..我想约你出去玩!",
        "佩:是这样嘛,让我想想...",
        "佩:对不起!我已经有约了,下次吧!",
        "是这样阿...那..那就下次吧...",
        "佩:嗯!再见!",
        "嘟..嘟..",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int step = 600 + static_cast<int>(i);
        SCOPED_TRACE(step);
        // drawing(0, 3, 0) is Rnd 0.5 / 3, about 0.167, and Int(0.167 * 3 + 0) gives roll 0, a
        // refusal; it must be queued before the press that reaches 606.
        if (step == 606)
            rnd({drawing(0, 3, 0)});
        // drawing(5, 5, 2) is Rnd 0.7, and Int(0.7 * 5 + 2) = 5 charm lost (10 to 5); drawing(3,
        // 3, 2) is Rnd 0.5, and Int(0.5 * 3 + 2) = 3 days (1 September to 4 September).
        if (step == 610)
            rnd({drawing(5, 5, 2), drawing(3, 3, 2)});
        pressContinue();
        EXPECT_EQ(state().step, step);
        EXPECT_EQ(w().Text1.text, lines[i]);
        // Until step 610 the call is still running, so Command17 stays on and the room stays
        // locked; the last step hands the room back.
        if (step < 610) {
            EXPECT_TRUE(w().Command17.enabled);
            expectRoomObjectsEnabled(false);
        }
    }
    EXPECT_EQ(state().dateAnswerRoll, 0);
    EXPECT_EQ(state().charm, 5);
    EXPECT_EQ(w().time.text, "1999 年 9 月 4 日");
    // A refusal touches nothing else.
    EXPECT_EQ(state().maturity, 4);
    EXPECT_EQ(state().favour, 12);
    EXPECT_EQ(state().stamina, 40);
    expectBackInTheRoom();
    EXPECT_FALSE(w().Image21.visible) << "a call shows no portrait";
}

// One answer roll: the Rnd queued, the roll Int(Rnd * 3) it must give, and whether she says yes.
struct AnswerCase {
    double rnd;
    int roll;
    bool accepted;
};

void PrintTo(const AnswerCase& c, std::ostream* os)
{
    *os << "Rnd " << c.rnd;
}

class Answer : public PhoneFixture, public ::testing::WithParamInterface<AnswerCase> {};

// Roll 0 refuses and rolls 1 and 2 accept, so the boundaries sit at thirds: 0.33 * 3 = 0.99 gives
// 0, while 0.34 * 3 = 1.02 gives 1; the same value must give the same answer for all five girls.
TEST_P(Answer, SheAcceptsTwoTimesInThreeWhoeverSheIs)
{
    const AnswerCase& test = GetParam();
    knowEveryone();
    for (int girl = 1; girl <= 5; ++girl) {
        SCOPED_TRACE(name(girl));
        // Stamina is reset before each girl so that a date or refusal played for the previous one
        // cannot push it under 30 and block the list.
        state().stamina = 100;
        dial(girl);
        // dial leaves step 599, and six presses reach 605, so the queued value is the one drawn on
        // the press to 606.
        pressContinue(6);
        rnd({test.rnd});
        pressContinue();
        EXPECT_EQ(state().dateAnswerRoll, test.roll);
        pressContinue();
        if (test.accepted) {
            EXPECT_EQ(w().Text1.text, name(girl) + ":好吧!你等我哟!(咔嚓!)");
            EXPECT_EQ(state().step, 699);
            // Finish the date so that the next girl can be called: the
            // backdrop, the walk home, favour, stamina and the days.
            rnd({0.0, 0.0, 0.0, 0.0, 0.0});
            pressContinue(14);
            EXPECT_EQ(state().step, 713);
        } else {
            EXPECT_EQ(w().Text1.text, name(girl) + ":对不起!我已经有约了,下次吧!");
            EXPECT_EQ(state().step, 607);
            // A refusal still takes two draws, the charm loss and the days, consumed in the three
            // presses from 607 to 610.
            rnd({0.0, 0.0});
            pressContinue(3);
            EXPECT_EQ(state().step, 610);
        }
        // Each call must end with Command17 off, otherwise the next dial would not start a fresh
        // call.
        EXPECT_FALSE(w().Command17.enabled);
    }
}

INSTANTIATE_TEST_SUITE_P(Rolls, Answer,
                         ::testing::Values(AnswerCase{0.0, 0, false}, AnswerCase{0.33, 0, false},
                                           AnswerCase{0.34, 1, true}, AnswerCase{0.66, 1, true},
                                           AnswerCase{0.67, 2, true}, AnswerCase{0.999, 2, true}));

// An accepted call does not end at 607 but jumps to 699 and carries on as a date, with the girl's
// portrait Image20 and Image31 shown on step 700.
TEST_F(Telephone, AnAcceptedCallGoesOnAsADate)
{
    state().jobVisits = 50;
    callUntilAnswer(5, 2);
    EXPECT_EQ(w().Text1.text, "小美:好吧!你等我哟!(咔嚓!)");
    EXPECT_EQ(state().step, 699);
    // drawing(2, 3, 1) is Rnd 0.5, and Int(0.5 * 3 + 1) = 2; this draw is consumed on the press to
    // step 700.
    rnd({drawing(2, 3, 1)});
    pressContinue();
    EXPECT_EQ(state().step, 700);
    EXPECT_EQ(w().Text1.text, "小美:hi!");
    EXPECT_TRUE(w().Image20.visible);
    EXPECT_TRUE(w().Image31.visible);
    EXPECT_TRUE(w().Command17.enabled);
    pressContinue();
    EXPECT_EQ(state().step, 701);
    EXPECT_EQ(w().Text1.text, "小明:小美你..你好...");
}

struct CharmCase {
    int before;
    int loss;
};

void PrintTo(const CharmCase& c, std::ostream* os)
{
    *os << "charm " << c.before << " less " << c.loss;
}

class CharmLoss : public PhoneFixture, public ::testing::WithParamInterface<CharmCase> {};

// The loss is Int(Rnd * 5 + 2), 2 to 6, taken from charm with no lower bound: 1 - 4 gives -3 and
// -3 - 3 gives -6.
TEST_P(CharmLoss, ARefusalCostsTwoToSixCharmWithoutAFloor)
{
    const CharmCase& test = GetParam();
    state().charm = test.before;
    // A roll of 0 leaves the refused call at step 607, so three presses reach the closing step
    // 610.
    callUntilAnswer(1, 0);
    // The second draw, drawing(2, 3, 2), makes the call last 2 days; only the charm is checked
    // here.
    rnd({drawing(test.loss, 5, 2), drawing(2, 3, 2)});
    pressContinue(3);
    EXPECT_EQ(state().step, 610);
    EXPECT_EQ(state().charm, test.before - test.loss);
}

// The rows cover both ends of the range, 2 and 6, and a start that is already negative.
INSTANTIATE_TEST_SUITE_P(Losses, CharmLoss,
                         ::testing::Values(CharmCase{5, 2}, CharmCase{5, 6}, CharmCase{1, 4},
                                           CharmCase{-3, 3}));

struct ClosingCase {
    int maturity;
    int maturityAfter;
    int month;
    int day;
    int days;
    std::string dateAfter;
};

void PrintTo(const ClosingCase& c, std::ostream* os)
{
    *os << "maturity " << c.maturity << ", " << c.days << " days from 2000-" << c.month << "-"
        << c.day;
}

class ClosingACall : public PhoneFixture, public ::testing::WithParamInterface<ClosingCase> {};

// A closing raises a negative maturity to 0 and leaves zero or positive values alone, and moves
// the date on by Int(Rnd * 3 + 2) days, 2 to 4, with each month 30 days long.
TEST_P(ClosingACall, RaisesMaturityToZeroAndLetsTwoToFourDaysPass)
{
    const ClosingCase& test = GetParam();
    callUntilAnswer(1, 0);
    // Step 607 plus two presses is 609, so the values set next are read by the single press that
    // closes the call.
    pressContinue(2);
    state().maturity = test.maturity;
    state().year = 2000;
    state().month = test.month;
    state().day = test.day;
    // The charm loss is fixed at 2 so only the day count varies between rows.
    rnd({drawing(2, 5, 2), drawing(test.days, 3, 2)});
    pressContinue();
    EXPECT_EQ(state().maturity, test.maturityAfter);
    EXPECT_EQ(w().time.text, test.dateAfter);
    expectBackInTheRoom();
}

INSTANTIATE_TEST_SUITE_P(
    Closings, ClosingACall,
    ::testing::Values(ClosingCase{-3, 0, 5, 10, 2, "2000 年 5 月 12 日"},
                      ClosingCase{-1, 0, 5, 10, 3, "2000 年 5 月 13 日"},
                      ClosingCase{0, 0, 5, 10, 4, "2000 年 5 月 14 日"},
                      ClosingCase{7, 7, 5, 10, 4, "2000 年 5 月 14 日"},
                      // Days beyond the 30th are dropped: 29 + 4 gives the 1st.
                      ClosingCase{2, 2, 5, 29, 4, "2000 年 6 月 1 日"},
                      ClosingCase{2, 2, 12, 30, 2, "2001 年 1 月 1 日"}));

// After the school years the same phone rings the girl for the confession.
class FinalCall : public PhoneFixture {
protected:
    // Brings the game to the end of the school years: at school in July 2002, a trip home with
    // draw 4 and four presses must reach step 803 with confessionPhase 1.
    void endTheSchoolYears()
    {
        atSchool();
        state().year = 2002;
        state().month = 7;
        goHome(4);
        pressContinue(4);
        // A failed ASSERT inside this helper returns only from the helper, so a test calling it
        // still runs its own checks afterwards.
        ASSERT_EQ(state().step, 803);
        ASSERT_EQ(state().confessionPhase, 1);
    }
};

// The final call keeps the same 30-stamina threshold for opening the list as an ordinary call.
TEST_F(FinalCall, ThePhoneStillWantsThirtyStamina)
{
    endTheSchoolYears();
    state().stamina = 29;
    openList();
    EXPECT_EQ(w().Text1.text, "太累了!休息一下再说吧!");
    EXPECT_FALSE(w().Picture2.visible);
}

// Once confessionPhase is 1, the press after step 599 goes to 849 instead of 600: no ordinary call
// is played, Picture1 is disabled and the next press starts the confession at 850.
TEST_F(FinalCall, RingingHandsOverToTheConfession)
{
    // jobVisits of 50 lists girl 5, the girl dialled below.
    state().jobVisits = 50;
    endTheSchoolYears();
    state().stamina = 30;
    dial(5);
    EXPECT_EQ(state().step, 599);
    EXPECT_EQ(state().girlName, "小美");
    pressContinue();
    EXPECT_EQ(w().Text1.text, "嘟..嘟...");
    EXPECT_EQ(state().step, 849);
    EXPECT_FALSE(w().Picture1.enabled);
    EXPECT_FALSE(w().Picture2.visible);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_EQ(state().dateAnswerRoll, 0) << "no ordinary call is played";
    pressContinue();
    EXPECT_EQ(state().step, 850);
    EXPECT_EQ(w().Text1.text, "小美:喂!") << "the confession call has begun";
}

// Closing the list frees the outings but keeps confessionPhase at 1, so a later call, to any girl,
// still rings through to step 849.
TEST_F(FinalCall, ClosingTheListKeepsTheNextCallTheConfession)
{
    endTheSchoolYears();
    openList();
    click(w().Image24);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_EQ(state().confessionPhase, 1);
    dial(1);
    pressContinue();
    EXPECT_EQ(w().Text1.text, "嘟..嘟...");
    EXPECT_EQ(state().step, 849);
}

// connectFinalCall works on its own with the list open: it hides Picture2, disables Picture1 and
// moves to step 849; confessionPhase is set by hand here instead of through the school years.
TEST_F(FinalCall, ConnectingHidesAnOpenList)
{
    openList();
    state().confessionPhase = 1;
    connectFinalCall(w());
    EXPECT_FALSE(w().Picture2.visible);
    EXPECT_FALSE(w().Picture1.enabled);
    EXPECT_EQ(w().Text1.text, "嘟..嘟...");
    EXPECT_EQ(state().step, 849);
}

}  // namespace
}  // namespace kite::testing
