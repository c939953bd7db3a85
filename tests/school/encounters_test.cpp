// The girls met on the way to school and after the study week.

#include "tests/school/school_fixture.hpp"

#include <array>
#include <ostream>
#include <string>

namespace kite::testing {
namespace {

// Ties a girl's name to a pointer-to-member for her portrait control, so a test can check that
// control on any MainWindow with w().*portrait.
struct GirlCase {
    const char* name;
    Control MainWindow::*portrait;
};

// The order matters: entry i - 1 is girl index i, the index queueGirl draws and the game stores in
// randomGirl.
const std::array<GirlCase, 5> girls = {{
    {"灵儿", &MainWindow::Image23},
    {"丽", &MainWindow::Image19},
    {"月如", &MainWindow::Image22},
    {"佩", &MainWindow::Image21},
    {"小美", &MainWindow::Image20},
}};

// One encounter row: the favour to set, whether she must accept, and the girl to draw.
struct EncounterCase {
    int favour;
    bool accepted;
    int girl;  // 1 to 5
};

void PrintTo(const EncounterCase& c, std::ostream* os)
{
    *os << "favour " << c.favour << " girl " << c.girl;
}

class MorningEncounter : public SchoolFixture,
                         public ::testing::WithParamInterface<EncounterCase> {};

// With all five girls met and school draw 5 a morning encounter starts; she accepts when favour is
// over 40, and a refusal lowers maturity by 5 (2 to -3), while favour is never changed.
TEST_P(MorningEncounter, FavourAboveFortyDecidesHerAnswer)
{
    const EncounterCase test = GetParam();
    // Girl indexes start at 1, so index - 1 selects her row in the table.
    const GirlCase& girl = girls[static_cast<std::size_t>(test.girl - 1)];
    const std::string name = girl.name;
    state().girlsMet = 5;
    state().favour = test.favour;
    state().maturity = 2;
    goToSchool(5);

    // queueGirl queues drawing(index, 5, 1), which Int(Rnd * 5 + 1) turns back into that index;
    // for girl 3 that is Rnd 0.5, and Int(2.5 + 1) = 3.
    queueGirl(test.girl);
    pressContinue();
    EXPECT_EQ(w().Text1.text, ":嗯?是小明同学.");
    EXPECT_EQ(state().randomGirl, test.girl);
    EXPECT_EQ(state().girlName, name);
    EXPECT_TRUE((w().*girl.portrait).visible);
    pressContinue();
    EXPECT_EQ(w().Text1.text, "小明:" + name + "同学你好,真..真巧碰到你..");
    pressContinue();
    EXPECT_EQ(w().Text1.text, name + ":是呀,我家比较远要走很长一段路呢.");
    pressContinue();
    EXPECT_EQ(w().Text1.text, "小明:让..让我陪你一起到学校好嘛?");
    // drawing(5, 5, 1) is Rnd 0.9, the same value in every row, so only favour varies between
    // accepting and refusing.
    rnd({drawing(5, 5, 1)});
    pressContinue();
    if (test.accepted) {
        EXPECT_EQ(w().Text1.text, name + ":好啊,有你陪我当然好喽!");
        EXPECT_EQ(state().maturity, 2);
    } else {
        EXPECT_EQ(w().Text1.text, name + ":不用了!最近学校里风言风语很多,这样不太好.");
        EXPECT_EQ(state().maturity, -3);
    }
    pressContinue();
    EXPECT_EQ(w().Text1.text, "小明:嗯!");
    // The date is still 1 September here; only the press that ends the scene moves it to the 2nd.
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    pressContinue();
    EXPECT_EQ(state().step, 1206);
    EXPECT_EQ(w().Text1.text,
              "这里是学校,和灵儿可是同班呢!\r\n(单击右方<课程>中的选项,来安排学习内容!)");
    EXPECT_EQ(w().time.text, "1999 年 9 月 2 日");
    EXPECT_FALSE((w().*girl.portrait).visible);
    EXPECT_FALSE(w().Command17.enabled);
    for (Control* c : {&w().Frame1, &w().Command1, &w().Command5, &w().Command10})
        EXPECT_TRUE(c->enabled) << c->name;
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_TRUE(w().Image8.visible);
    EXPECT_EQ(state().favour, test.favour) << "the morning never changes favour";

    // The course week that follows: six days in all, and no second encounter.
    studyWeek(w().Command5, {goodDay(), goodDay(), goodDay(), goodDay(), goodDay()});
    EXPECT_EQ(w().time.text, "1999 年 9 月 7 日");
    EXPECT_TRUE(w().Command1.enabled);
    EXPECT_FALSE(w().Command17.enabled);
}

// 40 refuses and 41 accepts, so the test needs favour strictly above 40.
INSTANTIATE_TEST_SUITE_P(Thresholds, MorningEncounter,
                         ::testing::Values(EncounterCase{40, false, 1}, EncounterCase{41, true, 2},
                                           EncounterCase{100, true, 5},
                                           EncounterCase{-7, false, 4}));

class AfterSchoolEncounter : public SchoolFixture,
                             public ::testing::WithParamInterface<EncounterCase> {};

// With all girls met, school draw 10 starts an after-school encounter once the week is over; she
// accepts when favour is over 60, and a refusal lowers maturity by 4 (3 to -1).
TEST_P(AfterSchoolEncounter, FavourAboveSixtyDecidesHerAnswer)
{
    const EncounterCase test = GetParam();
    const GirlCase& girl = girls[static_cast<std::size_t>(test.girl - 1)];
    const std::string name = girl.name;
    state().girlsMet = 5;
    state().favour = test.favour;
    state().maturity = 3;
    goToSchool(10);
    // The five bad days still end with the encounter's opening line, so the week's outcome does
    // not decide whether she appears.
    studyWeek(w().Command6, {badDay(), badDay(), badDay(), badDay(), badDay()});
    ASSERT_EQ(w().Text1.text, "hi!");

    pressContinue();
    EXPECT_EQ(w().Text1.text, "小明:啊,是..是...");
    // No girl has been drawn yet, so her portrait only appears after queueGirl and the next press.
    EXPECT_FALSE((w().*girl.portrait).visible);
    queueGirl(test.girl);
    pressContinue();
    EXPECT_EQ(w().Text1.text, name + ":小明同学,一个人回家吗?");
    EXPECT_TRUE((w().*girl.portrait).visible);
    pressContinue();
    EXPECT_EQ(w().Text1.text, "小明:是..是呀,放学了总想早些回家...");
    pressContinue();
    EXPECT_EQ(w().Text1.text, name + ":嗯!那我先走喽!");
    pressContinue();
    EXPECT_EQ(w().Text1.text, "小明:" + name + "同学,让..让我送你回家吧...");
    rnd({drawing(4, 5, 1)});
    pressContinue();
    if (test.accepted) {
        EXPECT_EQ(w().Text1.text, name + ":好啊,有小明同学的话就太好了.");
        EXPECT_EQ(state().maturity, 3);
    } else {
        EXPECT_EQ(w().Text1.text, name + ":这样做好吗?可能会被别人误会的吧,不用了.");
        EXPECT_EQ(state().maturity, -1);
    }
    // Whatever her answer, the walk raises favour by 1 or 2.
    rnd({drawing(2, 2, 1)});
    pressContinue();
    EXPECT_EQ(w().Text1.text, "小明:嗯!");
    EXPECT_EQ(state().favour, test.favour + 2);
    EXPECT_EQ(w().time.text, "1999 年 9 月 6 日");
    // The last press moves the date from 6 to 7 September and leaves only Command1 and Frame1
    // usable at school.
    pressContinue();
    EXPECT_EQ(state().step, 1217);
    EXPECT_EQ(w().Text1.text, "小明:嗯!");
    EXPECT_EQ(w().time.text, "1999 年 9 月 7 日");
    EXPECT_FALSE((w().*girl.portrait).visible);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Command1.enabled);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11, &w().Command5,
                       &w().Command10})
        EXPECT_FALSE(c->enabled) << c->name;
    EXPECT_TRUE(w().Frame1.enabled) << "booking leaves the frame on; only 回家 clears it";
    EXPECT_TRUE(w().Image8.visible);

    goHome();
    EXPECT_EQ(w().Text1.text, "终于回到家了,打算做什么呢?");
}

// 41 refuses after school though it would accept in the morning, showing the two thresholds
// differ.
INSTANTIATE_TEST_SUITE_P(Thresholds, AfterSchoolEncounter,
                         ::testing::Values(EncounterCase{60, false, 3}, EncounterCase{61, true, 4},
                                           EncounterCase{41, false, 5},
                                           EncounterCase{99, true, 1}));

class GirlDraw : public SchoolFixture, public ::testing::WithParamInterface<int> {};

// Each of the five indexes makes exactly its own portrait visible and hides the other four.
TEST_P(GirlDraw, AnyOfTheFiveCanBeMetOnTheWayToSchool)
{
    const GirlCase& girl = girls[static_cast<std::size_t>(GetParam() - 1)];
    state().girlsMet = 5;
    goToSchool(5);
    queueGirl(GetParam());
    pressContinue();
    EXPECT_EQ(state().girlName, girl.name);
    for (Control* portrait : {&w().Image19, &w().Image20, &w().Image21, &w().Image22, &w().Image23})
        EXPECT_EQ(portrait->visible, portrait == &(w().*girl.portrait)) << portrait->name;
}

// Range(1, 6) yields 1 to 5; the upper bound is excluded.
INSTANTIATE_TEST_SUITE_P(Girls, GirlDraw, ::testing::Range(1, 6));

}  // namespace
}  // namespace kite::testing
