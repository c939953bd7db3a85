// Entering school and booking a course.

#include "tests/school/school_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// The line shown on an ordinary arrival at school, with no encounter and no scene.
const std::string schoolDayText =
    "这里是学校,和灵儿可是同班呢!\r\n(单击右方<课程>中的选项,来安排学习内容!)";

// The six course buttons, Command5 to Command10, which are enabled on arrival and locked once a
// course is booked.
std::vector<Control*> courseButtons(MainWindow& w)
{
    return {&w.Command5, &w.Command6, &w.Command7, &w.Command8, &w.Command9, &w.Command10};
}

class SchoolVisit : public SchoolFixture {};

struct StaminaCase {
    int stamina;
    bool admitted;
};

void PrintTo(const StaminaCase& c, std::ostream* os)
{
    *os << "stamina " << c.stamina;
}

class SchoolStamina : public SchoolFixture, public ::testing::WithParamInterface<StaminaCase> {};

// At stamina 30 or more the visit counts, records the school draw and locks the outings; below 30
// it shows the tired line, consumes no draw and leaves every counter at 0.
TEST_P(SchoolStamina, AdmitsFromThirty)
{
    const StaminaCase test = GetParam();
    state().stamina = test.stamina;
    // drawing(7, 10, 1) is Rnd 0.65, and Int(0.65 * 10 + 1) = 7.
    goToSchool(7);
    if (test.admitted) {
        EXPECT_EQ(w().Text1.text, schoolDayText);
        EXPECT_EQ(state().schoolVisits, 1);
        EXPECT_EQ(state().schoolDraw, 7);
        EXPECT_TRUE(w().Image8.visible);
        for (Control* c : {&w().Command3, &w().Command2, &w().Command4, &w().Command11})
            EXPECT_FALSE(c->enabled) << c->name;
        for (Control* c : {&w().Frame1, &w().Command1})
            EXPECT_TRUE(c->enabled) << c->name;
        for (Control* c : courseButtons(w()))
            EXPECT_TRUE(c->enabled) << c->name;
        EXPECT_FALSE(w().Command17.enabled);
        // Returns here so the refusal checks below run only for refused rows.
        return;
    }
    EXPECT_EQ(w().Text1.text, "好像太累了,还是先休息一下吧!");
    EXPECT_EQ(state().schoolVisits, 0);
    EXPECT_EQ(state().schoolDraw, 0);
    EXPECT_FALSE(w().Image8.visible);
    for (Control* c : {&w().Command3, &w().Command2, &w().Command4, &w().Command11})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_FALSE(w().Frame1.enabled);
    EXPECT_FALSE(w().Command1.enabled);
    // The refusal drew nothing: the queued value is still the next draw.
    state().stamina = 30;
    // No new value is queued: the 7 queued before the refusal is still the next draw, which shows
    // the refusal consumed none.
    click(w().Command3);
    EXPECT_EQ(state().schoolDraw, 7);
    EXPECT_EQ(state().schoolVisits, 1);
}

INSTANTIATE_TEST_SUITE_P(Boundary, SchoolStamina,
                         ::testing::Values(StaminaCase{29, false}, StaminaCase{30, true},
                                           StaminaCase{0, false}, StaminaCase{100, true}));

// The twentieth counted visit meets 春丽 whatever the day's draw, even when
// a morning encounter would otherwise start.
class TwentiethVisit : public SchoolFixture, public ::testing::WithParamInterface<int> {};

// The twentieth visit, with 19 already counted, jumps schoolVisits to 50 and starts the 春丽 scene
// at step 1299 for every draw from 1 to 10, the morning-encounter draw 5 included.
TEST_P(TwentiethVisit, MeetsChunliWhateverTheDraw)
{
    state().girlsMet = 5;
    state().schoolVisits = 19;
    goToSchool(GetParam());
    EXPECT_EQ(state().schoolVisits, 50);
    EXPECT_EQ(state().schoolDraw, GetParam());
    EXPECT_EQ(w().Text1.text, "来到学校.");
    EXPECT_EQ(state().step, 1299);
    EXPECT_TRUE(w().Command17.enabled);
    EXPECT_FALSE(w().Frame1.enabled);
    EXPECT_FALSE(w().Command1.enabled);
    EXPECT_TRUE(w().Image8.visible);
}

INSTANTIATE_TEST_SUITE_P(EveryDraw, TwentiethVisit, ::testing::Range(1, 11));

// The scene plays one line per press from step 1300 to 1314, raises girlsMet from 1 to 2, and
// leaves the day, stamina and course untouched; later visits count on from 50 and arrive normally.
TEST_F(SchoolVisit, MeetingChunliPlaysOnceAndCountingGoesOnFromFifty)
{
    state().schoolVisits = 19;
    state().girlsMet = 1;
    goToSchool(3);
    const std::vector<std::string> expected = {
        "(点击右方<继续>按钮!)",
        "小明:今天心情不错,不过,一看见老师那张考试脸可就...",
        "碰!!哗啦...",
        "......",
        "女生:阿..对..对不起!",
        "小明:嗯?\?!!",
        "女生:对不起!一不小心把书撒了...",
        "小明:没..没关系,你要当心(一边帮忙捡书,一边说...),来,我帮你送过去!",
        "女生:谢谢你!",
        "(就这样,帮这位女生把书送过去...)",
        "小明:我叫小明,在xx班的,你呢?",
        "女生:我叫 春丽,在xx班.就在你隔壁!谢谢你帮我的忙!",
        "小明:没什么的...",
        "丽:有空来找我好了,bye!(得到丽的电话号码!)",
        "小明:bye!",
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        pressContinue();
        const int step = 1300 + static_cast<int>(i);
        SCOPED_TRACE(step);
        EXPECT_EQ(state().step, step);
        EXPECT_EQ(w().Text1.text, expected[i]);
        // Her portrait Image19 is shown only from step 1304 to step 1313, the steps where she is
        // on screen.
        EXPECT_EQ(w().Image19.visible, step >= 1304 && step <= 1313);
    }
    EXPECT_EQ(state().girlsMet, 2);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11, &w().Frame1})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_TRUE(w().Image8.visible);
    // No day passed, no stamina spent, no course booked.
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    EXPECT_EQ(state().stamina, 60);
    EXPECT_EQ(state().courseId, 0);

    // Going home and back counts as visit 51, which plays the ordinary arrival, so the scene runs
    // once.
    goHome();
    goToSchool(3);
    EXPECT_EQ(state().schoolVisits, 51);
    EXPECT_EQ(w().Text1.text, schoolDayText);
    EXPECT_EQ(state().girlsMet, 2);
}

struct EntryCase {
    int girlsMet;
    int schoolDraw;
    bool morningEncounter;
};

void PrintTo(const EntryCase& c, std::ostream* os)
{
    *os << "girlsMet " << c.girlsMet << " draw " << c.schoolDraw;
}

class SchoolEntry : public SchoolFixture, public ::testing::WithParamInterface<EntryCase> {};

// A morning encounter, at step 1199 with Frame1 and Command1 off, needs school draw exactly 5 and
// girlsMet of 5 or more; any other draw or fewer girls gives the ordinary arrival.
TEST_P(SchoolEntry, MorningEncounterNeedsDrawFiveAndAllGirls)
{
    const EntryCase test = GetParam();
    state().girlsMet = test.girlsMet;
    goToSchool(test.schoolDraw);
    if (test.morningEncounter) {
        EXPECT_EQ(w().Text1.text, "咦?前面的好像...");
        EXPECT_EQ(state().step, 1199);
        EXPECT_TRUE(w().Command17.enabled);
        EXPECT_FALSE(w().Frame1.enabled);
        EXPECT_FALSE(w().Command1.enabled);
    } else {
        EXPECT_EQ(w().Text1.text, schoolDayText);
        EXPECT_FALSE(w().Command17.enabled);
        EXPECT_TRUE(w().Frame1.enabled);
        EXPECT_TRUE(w().Command1.enabled);
    }
}

// 6 girls works as well as 5, while 4 girls or draws 4, 6 and 10 do not.
INSTANTIATE_TEST_SUITE_P(Draws, SchoolEntry,
                         ::testing::Values(EntryCase{5, 5, true}, EntryCase{6, 5, true},
                                           EntryCase{4, 5, false}, EntryCase{5, 4, false},
                                           EntryCase{5, 6, false}, EntryCase{5, 10, false},
                                           EntryCase{0, 5, false}));

// Booking 体育 stores course 5, copies the course's gains, losses and day texts into the working
// state, and starts only Timer1 at 1000 ms, leaving every other button unclickable until the week
// ends.
TEST_F(SchoolVisit, BookingLocksTheButtonsAndStartsDayOne)
{
    atSchool();
    click(w().Command9);  // 体育
    EXPECT_EQ(state().courseId, 5);
    EXPECT_EQ(w().Text1.text, "开始学习<<体育>>科目...");
    EXPECT_FALSE(w().Command1.enabled);
    for (Control* c : courseButtons(w()))
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_TRUE(w().Frame1.enabled);
    EXPECT_EQ(runningTimers(), std::vector<std::string>{"Timer1"});
    EXPECT_EQ(w().Timer1.interval, 1000);
    // The snapshot of the abilities the course works on.
    EXPECT_EQ(state().courseGainA, 10);
    EXPECT_EQ(state().courseGainB, 5);
    EXPECT_EQ(state().courseLossA, 10);
    EXPECT_EQ(state().courseLossB, 5);
    EXPECT_EQ(state().courseGoodText, "一.二.三..嗯?!好像腹肌又多了一块,哈!(^o^)");
    EXPECT_EQ(state().courseBadText, "铛...哇~~(又把杠铃压在脚上了)~哇~~铛..!(*_*)");
    // Nothing else can be pressed until the week is over.
    for (Control* c : {&w().Command1, &w().Command2, &w().Command3, &w().Command4, &w().Command11,
                       &w().Command17})
        EXPECT_NE(whyNotClickable(w(), *c), "") << c->name;
}

// Leaving school before booking spends no stamina, moves no date and leaves no timer running.
TEST_F(SchoolVisit, GoingHomeWithoutStudyingCostsNothing)
{
    atSchool();
    goHome(1);
    EXPECT_EQ(w().Text1.text, "终于回到家了,打算做什么呢?");
    EXPECT_EQ(state().stamina, 60);
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    EXPECT_EQ(runningTimers(), std::vector<std::string>{});
}

}  // namespace
}  // namespace kite::testing
