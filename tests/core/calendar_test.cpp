/*
 * Checks the calendar. advanceDays moves the date held in the game state and rewrites the window's
 * time label as "year 年 month 月 day 日". showDateLabel only formats whatever numbers the state
 * holds.
 */
#include "tests/support/game_fixture.hpp"

namespace kite::testing {
namespace {

// A start date, the number of days to add, the date expected afterwards and the exact label the
// time control must then show.
struct DateCase {
    int year, month, day, days;
    int wantYear, wantMonth, wantDay;
    const char* label;
};

class CalendarTest : public GameFixture, public ::testing::WithParamInterface<DateCase> {};

TEST_P(CalendarTest, AdvanceDaysRollsOverAtMostOneMonth)
{
    const DateCase c = GetParam();
    state().year = c.year;
    state().month = c.month;
    state().day = c.day;
    advanceDays(w(), c.days);
    EXPECT_EQ(state().year, c.wantYear);
    EXPECT_EQ(state().month, c.wantMonth);
    EXPECT_EQ(state().day, c.wantDay);
    EXPECT_EQ(w().time.text, c.label);
}

// By these cases a day past 30 rolls to day 1 of the next month however far it overshoots: 5-29
// plus 4 would be day 33 but gives 6-1, and 5-30 plus 6 also gives 6-1. Landing exactly on 30
// stays in the month (9-25 plus 5), and December rolls into January of the next year.
INSTANTIATE_TEST_SUITE_P(
    Days, CalendarTest,
    ::testing::Values(DateCase{1999, 12, 30, 1, 2000, 1, 1, "2000 年 1 月 1 日"},
                      DateCase{2000, 5, 29, 4, 2000, 6, 1, "2000 年 6 月 1 日"},  // day 33 drops
                      DateCase{2000, 5, 30, 6, 2000, 6, 1, "2000 年 6 月 1 日"},
                      DateCase{2001, 12, 29, 3, 2002, 1, 1, "2002 年 1 月 1 日"},
                      DateCase{1999, 9, 1, 5, 1999, 9, 6, "1999 年 9 月 6 日"},
                      DateCase{1999, 9, 25, 5, 1999, 9, 30, "1999 年 9 月 30 日"}));

// Month 13 and day -3 are printed as given, so the label is no sign that the stored date is valid.
TEST_F(GameFixture, DateLabelShowsPlainNumbersWithoutNormalising)
{
    state().year = 2002;
    state().month = 13;
    state().day = -3;
    showDateLabel(w());
    EXPECT_EQ(w().time.text, "2002 年 13 月 -3 日");
}

}  // namespace
}  // namespace kite::testing
