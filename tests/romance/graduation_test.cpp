// SPDX-License-Identifier: GPL-3.0-or-later
// The end of the school years: coming home from July 2002 on.

#include "tests/school/school_fixture.hpp"

#include <ostream>
#include <string>

namespace kite::testing {
namespace {

// Text of step 799, shown in place of any home event once the school years are over.
const std::string farewell =
    "时光飞逝,一眨眼时间三年的高校生活就这样过去了,虽然有苦有乐,但这三年的时光可能会改变你的一生,"
    "不管结局如何,该是你做出决定的时候了...\r\n(单击右方<继续>按钮继续.)";

// A date set before coming home, and whether it lies past the end of the school years.
struct DateCase {
    int year;
    int month;
    int day;
    bool over;
};

void PrintTo(const DateCase& c, std::ostream* os)
{
    *os << c.year << "-" << c.month << "-" << c.day;
}

class LastReturnHome : public SchoolFixture, public ::testing::WithParamInterface<DateCase> {};

TEST_P(LastReturnHome, EndsTheYearsFromJulyTwoThousandTwo)
{
    const DateCase test = GetParam();
    // All girls met and the doorbell's draw: the end still comes first.
    state().girlsMet = 5;
    atSchool();
    state().year = test.year;
    state().month = test.month;
    state().day = test.day;
    // Draw 10 would otherwise ring the doorbell at step 999. The draw is stored even when the
    // farewell takes over.
    goHome(10);
    EXPECT_EQ(state().homeDraw, 10);
    if (test.over) {
        EXPECT_EQ(w().Text1.text, farewell);
        EXPECT_EQ(state().step, 799);
        EXPECT_TRUE(w().Command17.enabled);
        EXPECT_FALSE(w().Picture1.enabled);
    } else {
        EXPECT_EQ(w().Text1.text, "叮咚..");
        EXPECT_EQ(state().step, 999);
    }
    EXPECT_FALSE(w().Command1.enabled);
    EXPECT_FALSE(w().Image8.visible);
}

// The end starts on 1 July 2002 and holds for later dates in 2002 and any date in 2003. 30 June
// 2002 and both dates in 2001 still lead to the doorbell; 1 July 2001 shows that the year counts
// as well as the month.
INSTANTIATE_TEST_SUITE_P(Dates, LastReturnHome,
                         ::testing::Values(DateCase{2002, 6, 30, false}, DateCase{2002, 7, 1, true},
                                           DateCase{2002, 12, 30, true}, DateCase{2003, 1, 1, true},
                                           DateCase{2001, 12, 30, false},
                                           DateCase{2001, 7, 1, false}));

// Stamina and maturity before coming home, the maturity the announcement must show, and the final
// score.
struct ScoreCase {
    int stamina;
    int maturity;
    int maturityShown;
    int score;
};

void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << "stamina " << c.stamina << " maturity " << c.maturity;
}

class Announcement : public SchoolFixture, public ::testing::WithParamInterface<ScoreCase> {};

TEST_P(Announcement, ShowsScoreAndMaturityThenWaitsForTheCall)
{
    const ScoreCase test = GetParam();
    atSchool();
    GameState& s = state();
    s.year = 2002;
    s.month = 7;
    s.stamina = test.stamina;
    s.martial = 100;
    s.intellect = -20;
    s.charm = 3;
    s.looks = 100;
    s.temperament = 7;
    s.cultivation = 11;
    s.sociability = 2;
    s.maturity = test.maturity;
    // Coming home with draw 3 in July 2002 leads into the announcement. The maturity cap and the
    // final score are already set before any Continue.
    goHome(3);
    EXPECT_EQ(s.maturity, test.maturityShown);
    // The cases bear out a score of stamina, plus the other abilities, plus ten times maturity
    // capped at 100. So 41 + 203 + 1000 = 1244 for maturity 130 or 100, 41 + 203 + 370 = 614, 41 +
    // 203 - 300 = -56, and 130 + 203 + 50 = 383, with stamina uncapped.
    EXPECT_EQ(s.finalScore, test.score);

    pressContinue();
    EXPECT_EQ(w().Text1.text, "你的得分是: " + std::to_string(test.score));
    pressContinue();
    EXPECT_EQ(w().Text1.text, "你的成熟度是: " + std::to_string(test.maturityShown));
    pressContinue();
    EXPECT_EQ(w().Text1.text, "(给你心目中的女孩打一个电话吧!也许从今以后你们的命运就联系在一起了,"
                              "当然即使失败对你也是收获...)");
    // confessionPhase turns to 1 only when step 803 is reached. Only then does the room open for
    // the telephone, with Continue switched off.
    EXPECT_EQ(s.confessionPhase, 0);
    EXPECT_FALSE(w().Picture1.enabled);
    pressContinue();
    EXPECT_EQ(s.step, 803);
    EXPECT_EQ(w().Text1.text, "好了,现在就可以打电话了...");
    EXPECT_EQ(s.confessionPhase, 1);
    EXPECT_TRUE(w().Picture1.enabled);
    EXPECT_FALSE(w().Command17.enabled);
    // Coming from school, every outing stays closed; only the room is left.
    for (Control* c :
         {&w().Command1, &w().Command2, &w().Command3, &w().Command4, &w().Command11, &w().Frame1})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_EQ(whyNotClickable(w(), w().Image4), "") << "the telephone must be reachable";
}

// Besides stamina the abilities above add up to 100 - 20 + 3 + 100 + 7 + 11 + 2 = 203.
// Stamina is counted as it stands: only a press of Continue caps it.
INSTANTIATE_TEST_SUITE_P(Scores, Announcement,
                         ::testing::Values(ScoreCase{41, 130, 100, 1244},
                                           ScoreCase{41, 100, 100, 1244},
                                           ScoreCase{41, 37, 37, 614}, ScoreCase{41, -30, -30, -56},
                                           ScoreCase{130, 5, 5, 383}));

}  // namespace
}  // namespace kite::testing
