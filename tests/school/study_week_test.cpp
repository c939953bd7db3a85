// The five study days on Timer1 to Timer5, and the end of the week.

#include "tests/school/school_fixture.hpp"

#include <array>
#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// The day lines for 体育; day five adds the tired line after a CRLF.
const std::string sportsGood = "一.二.三..嗯?!好像腹肌又多了一块,哈!(^o^)";
const std::string sportsBad = "铛...哇~~(又把杠铃压在脚上了)~哇~~铛..!(*_*)";
const std::string tired = "学习好辛苦,赶快回家休息吧!";

class StudyWeek : public SchoolFixture {};

// Each day runs on its own timer, Timer1 to Timer5, which fires after exactly 1000 ms and hands
// over to the next, so only one is ever running.
TEST_F(StudyWeek, DaysPlayOneSecondApartOneTimerAtATime)
{
    atSchool();
    const std::array<StudyDayDraws, 5> week = {goodDay(), badDay(), goodDay(), badDay(), goodDay()};
    // Draws are queued in the order the game consumes them: three per day, then the stamina cost
    // after the last day.
    for (const StudyDayDraws& day : week)
        queueDay(day);
    // drawing(10, 10, 5) is Rnd 0.55, and Int(0.55 * 10 + 5) = 10 stamina.
    rnd({drawing(10, 10, 5)});
    click(w().Command9);  // 体育
    const std::array<std::string, 5> timers = {"Timer1", "Timer2", "Timer3", "Timer4", "Timer5"};
    for (std::size_t day = 0; day < week.size(); ++day) {
        SCOPED_TRACE(day + 1);
        const std::string before = w().Text1.text;
        EXPECT_EQ(runningTimers(), std::vector<std::string>{timers[day]});
        // At 999 ms nothing has happened, and the next single millisecond fires the day.
        clock.advance(999);
        EXPECT_EQ(w().Text1.text, before) << "a day came early";
        EXPECT_EQ(runningTimers(), std::vector<std::string>{timers[day]});
        clock.advance(1);
        const std::string line = dayLabels[day] + (week[day].good ? sportsGood : sportsBad);
        EXPECT_EQ(w().Text1.text, day == 4 ? line + "\r\n" + tired : line);
    }
    EXPECT_EQ(runningTimers(), std::vector<std::string>{});
    // With no timer left, another 10 seconds must not play a day again; 1 September plus five days
    // stays 6 September.
    clock.advance(10000);
    EXPECT_EQ(w().time.text, "1999 年 9 月 6 日") << "a day played twice";
}

struct CalendarCase {
    int year;
    int month;
    int day;
    std::array<std::string, 5> labels;
};

void PrintTo(const CalendarCase& c, std::ostream* os)
{
    *os << c.year << "-" << c.month << "-" << c.day;
}

class StudyCalendar : public SchoolFixture, public ::testing::WithParamInterface<CalendarCase> {};

// Each study day moves the date by one in a calendar of 30-day months: 10/28 runs 29, 30, then
// 11/1, and 12/29 runs 30, then 2000/1/1.
TEST_P(StudyCalendar, EachDayMovesTheDateOnce)
{
    const CalendarCase& test = GetParam();
    atSchool();
    state().year = test.year;
    state().month = test.month;
    state().day = test.day;
    for (int day = 0; day < 5; ++day)
        queueDay(goodDay());
    click(w().Command5);
    for (std::size_t day = 0; day < 5; ++day) {
        clock.advance(1000);
        EXPECT_EQ(w().time.text, test.labels[day]) << "day " << day + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dates, StudyCalendar,
    ::testing::Values(
        CalendarCase{1999,
                     10,
                     28,
                     {"1999 年 10 月 29 日", "1999 年 10 月 30 日", "1999 年 11 月 1 日",
                      "1999 年 11 月 2 日", "1999 年 11 月 3 日"}},
        CalendarCase{1999,
                     12,
                     29,
                     {"1999 年 12 月 30 日", "2000 年 1 月 1 日", "2000 年 1 月 2 日",
                      "2000 年 1 月 3 日", "2000 年 1 月 4 日"}},
        CalendarCase{2002,
                     6,
                     27,
                     {"2002 年 6 月 28 日", "2002 年 6 月 29 日", "2002 年 6 月 30 日",
                      "2002 年 7 月 1 日", "2002 年 7 月 2 日"}}));

// Three good days gaining 3 and 3, then two bad days losing 4 and 2: every
// course moves its raised abilities by +9 and its lowered ones by -8 and -4.
struct CourseCase {
    // Pointer-to-member for the course button, so each row can click it on any MainWindow.
    Control MainWindow::*button;
    std::string startText;
    std::string goodText;
    std::string badText;
    // martial, intellect, charm, looks, temperament, cultivation, sociability
    std::array<int, 7> abilities;
};

void PrintTo(const CourseCase& c, std::ostream* os)
{
    *os << c.startText;
}

class WriteBack : public SchoolFixture, public ::testing::WithParamInterface<CourseCase> {};

// Gains and losses build up in working copies during the week and reach the abilities only at the
// end of day five, and only the copies the course loaded are written back; for 体育, martial 10 + 9
// = 19, charm 5 + 9 = 14, intellect 10 - 8 = 2, cultivation 5 - 4 = 1.
TEST_P(WriteBack, OnlyTheCopiesTheCourseLoadedGoBack)
{
    const CourseCase& test = GetParam();
    atSchool();
    // Leftovers in every working copy: a copy the course does not load must
    // never reach an ability.
    state().courseGainA = state().courseGainB = 900;
    state().courseLossA = state().courseLossB = 900;
    for (int day = 0; day < 3; ++day)
        queueDay(goodDay(3, 3));
    for (int day = 0; day < 2; ++day)
        queueDay(badDay(4, 2));
    // drawing(7, 10, 5) is Rnd 0.25, and Int(0.25 * 10 + 5) = 7, so stamina ends at 60 - 7 = 53.
    rnd({drawing(7, 10, 5)});
    click(w().*test.button);
    EXPECT_EQ(w().Text1.text, test.startText);

    // Four days in, every ability must still hold its starting value.
    clock.advance(4000);
    EXPECT_EQ(w().Text1.text, dayLabels[3] + test.badText);
    // The abilities after the tutorial, in the order of the array comment above.
    const std::array<int, 7> initial = {10, 10, 5, 20, 5, 5, 10};
    const GameState& s = state();
    EXPECT_EQ((std::array<int, 7>{s.martial, s.intellect, s.charm, s.looks, s.temperament,
                                  s.cultivation, s.sociability}),
              initial)
        << "the abilities moved before the end of the week";

    clock.advance(1000);
    EXPECT_EQ(w().Text1.text, dayLabels[4] + test.badText + "\r\n" + tired);
    EXPECT_EQ((std::array<int, 7>{s.martial, s.intellect, s.charm, s.looks, s.temperament,
                                  s.cultivation, s.sociability}),
              test.abilities);
    EXPECT_EQ(s.stamina, 60 - 7);
    EXPECT_TRUE(w().Command1.enabled);
}

// Lines of the first day: a good one, to check the good text too.
TEST_P(WriteBack, AGoodDayShowsTheCoursesGoodLine)
{
    // Only the first day's draws are queued, since only day one's line is checked.
    const CourseCase& test = GetParam();
    atSchool();
    queueDay(goodDay());
    click(w().*test.button);
    clock.advance(1000);
    EXPECT_EQ(w().Text1.text, dayLabels[0] + test.goodText);
}

INSTANTIATE_TEST_SUITE_P(
    Courses, WriteBack,
    ::testing::Values(CourseCase{&MainWindow::Command5,
                                 "开始学习<<文理>>科目...",
                                 "除禾日当午,汗滴...其实听听还是蛮有趣的嘛!(^o^)",
                                 "(上课睡觉,梦里偷笑..)灵儿..嘻..灵儿..哈..!(*_*)",
                                 {10, 19, 5, 20, -3, 5, 6}},
                      CourseCase{&MainWindow::Command6,
                                 "开始学习<<政治>>科目...",
                                 "社会主义以市场经济...其实听听还是蛮有趣的嘛!(^o^)",
                                 "看见<<哲学>>就讨厌,不如想想灵儿..嘻..灵儿..哈..!(*_*)",
                                 {10, 10, -3, 16, 14, 14, 10}},
                      CourseCase{&MainWindow::Command7,
                                 "开始学习<<艺术>>科目...",
                                 "不同人的不同审美观...其实听听还是蛮有趣的嘛!(^o^)",
                                 "想到维娜斯就恶心,不如想想灵儿..嘻..灵儿..哈..!(*_*)",
                                 {10, 10, 5, 20, 14, -3, 10}},
                      CourseCase{&MainWindow::Command8,
                                 "开始学习<<社交>>科目...",
                                 "人与人的关系...其实听听还是蛮有趣的嘛!(^o^)",
                                 "哼!老师只会吹牛,不如想想灵儿..嘻..灵儿..哈..!(*_*)",
                                 {10, 10, 5, 16, -3, 5, 19}},
                      CourseCase{&MainWindow::Command9,
                                 "开始学习<<体育>>科目...",
                                 "一.二.三..嗯?!好像腹肌又多了一块,哈!(^o^)",
                                 "铛...哇~~(又把杠铃压在脚上了)~哇~~铛..!(*_*)",
                                 {19, 2, 14, 20, 5, 1, 10}},
                      CourseCase{&MainWindow::Command10,
                                 "开始学习<<道德>>科目...",
                                 "孔子曰得道多助...其实听听还是蛮有趣的嘛!(^o^)",
                                 "哼!老师只会吹牛,不如想想灵儿..嘻..灵儿..哈..!(*_*)",
                                 {2, 10, 5, 20, 5, 14, 10}}));

// Five bad days of 艺术 take lossA from cultivation each day with no floor: 5 - 5 * 4 = -15, then
// -15 - 5 * 2 = -25, then -25 - 5 * 3 = -40.
TEST_F(StudyWeek, BadWeeksDriveAnAbilityBelowZero)
{
    struct Week {
        int lossA;
        int cultivationAfter;
    };
    // 艺术 lowers 修养 by 2 to 4 on each bad day, with no floor.
    for (const Week week : {Week{4, -15}, Week{2, -25}, Week{3, -40}}) {
        atSchool();
        studyWeek(w().Command7,
                  {badDay(week.lossA), badDay(week.lossA), badDay(week.lossA), badDay(week.lossA),
                   badDay(week.lossA)},
                  5);
        EXPECT_EQ(state().cultivation, week.cultivationAfter);
        EXPECT_EQ(state().temperament, 5) << "bad days must not raise anything";
        goHome();
    }
    // Each week costs 5 stamina: 60 - 3 * 5 = 45.
    EXPECT_EQ(state().stamina, 45);
}

struct CostCase {
    int staminaBefore;
    int cost;
};

void PrintTo(const CostCase& c, std::ostream* os)
{
    *os << "stamina " << c.staminaBefore << " cost " << c.cost;
}

class WeekCost : public SchoolFixture, public ::testing::WithParamInterface<CostCase> {};

// The stamina cost, Int(Rnd * 10 + 5) and so 5 to 14, is charged only at the end of day five; a
// start above 100 is charged the same way.
TEST_P(WeekCost, ChargedAtTheEndOfDayFive)
{
    const CostCase test = GetParam();
    state().stamina = test.staminaBefore;
    atSchool();
    // Only four days are queued at first; the fifth day and the cost are queued after 4000 ms,
    // which shows both are drawn when day five fires.
    for (int day = 0; day < 4; ++day)
        queueDay(goodDay());
    click(w().Command10);
    clock.advance(4000);
    EXPECT_EQ(state().stamina, test.staminaBefore) << "charged before day five";
    queueDay(goodDay());
    rnd({drawing(test.cost, 10, 5)});
    clock.advance(1000);
    EXPECT_EQ(state().stamina, test.staminaBefore - test.cost);
}

INSTANTIATE_TEST_SUITE_P(Costs, WeekCost,
                         ::testing::Values(CostCase{30, 14}, CostCase{30, 5}, CostCase{100, 9},
                                           CostCase{130, 14}));

struct AfterSchoolCase {
    int girlsMet;
    int schoolDraw;
    bool encounter;
};

void PrintTo(const AfterSchoolCase& c, std::ostream* os)
{
    *os << "girlsMet " << c.girlsMet << " draw " << c.schoolDraw;
}

class WeekEnd : public SchoolFixture, public ::testing::WithParamInterface<AfterSchoolCase> {};

// An after-school encounter, at step 1209, needs school draw exactly 10 and girlsMet of 5 or more;
// otherwise day five's line stays and Command1 comes back on.
TEST_P(WeekEnd, AfterSchoolEncounterNeedsDrawTenAndAllGirls)
{
    const AfterSchoolCase test = GetParam();
    state().girlsMet = test.girlsMet;
    goToSchool(test.schoolDraw);
    // goodDay(3, 1) on day one then four default days of 2 and 2 give martial 10 + 3 + 8 = 21 and
    // charm 5 + 1 + 8 = 14, with a cost of 5.
    studyWeek(w().Command9, {goodDay(3, 1), goodDay(), goodDay(), goodDay(), goodDay()}, 5);
    // The week is written back and charged either way.
    EXPECT_EQ(state().martial, 10 + 3 + 4 * 2);
    EXPECT_EQ(state().charm, 5 + 1 + 4 * 2);
    EXPECT_EQ(state().stamina, 55);
    EXPECT_EQ(w().time.text, "1999 年 9 月 6 日");
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11, &w().Command5,
                       &w().Command6, &w().Command7, &w().Command8, &w().Command9, &w().Command10})
        EXPECT_FALSE(c->enabled) << c->name;
    if (test.encounter) {
        EXPECT_EQ(w().Text1.text, "hi!");
        EXPECT_EQ(state().step, 1209);
        EXPECT_TRUE(w().Command17.enabled);
        EXPECT_FALSE(w().Command1.enabled);
    } else {
        EXPECT_EQ(w().Text1.text, dayLabels[4] + sportsGood + "\r\n" + tired);
        EXPECT_FALSE(w().Command17.enabled);
        EXPECT_TRUE(w().Command1.enabled);
    }
}

// 7 girls also meet her, while 4 girls or draws 9 and 1 do not.
INSTANTIATE_TEST_SUITE_P(Draws, WeekEnd,
                         ::testing::Values(AfterSchoolCase{5, 10, true},
                                           AfterSchoolCase{7, 10, true},
                                           AfterSchoolCase{4, 10, false},
                                           AfterSchoolCase{5, 9, false},
                                           AfterSchoolCase{5, 1, false}));

}  // namespace
}  // namespace kite::testing
