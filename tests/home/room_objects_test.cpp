// SPDX-License-Identifier: GPL-3.0-or-later
// The objects of the hero's room after the tutorial.

#include "tests/support/room_fixture.hpp"

#include <cmath>

namespace kite::testing {
namespace {

// An empty subclass so these tests are grouped under their own suite name; all setup comes from
// RoomFixture.
class Room : public RoomFixture {};

// The exact text expected when the eleventh calendar click reveals Image34; both calendar tests
// compare against this one copy.
const char* const secretGroupPicture =
    "游戏角色的全家福,这可是小秘密,别告诉其他人,给你加一点点女孩们对你的'好感度'值,怎么样?感动吧!^0^ "
    "不过,若是你各方面能力都很高可不要再用了,有副作用啊.*_*";
// The exact text expected when the eleventh portrait click reveals Image33.
const char* const secretPhoto =
    "嗯?!作者我的照片,图片严重失真,仅做参考,真实的我可要好看多了...坪~~...谁在打我?!@#$%&...";

TEST_F(Room, TheCalendarShowsTheDate)
{
    // The date is written straight into the state, so the calendar text can only be right if it
    // reads these fields: 2001, 12 and 30 appear as-is in the expected line.
    state().year = 2001;
    state().month = 12;
    state().day = 30;
    click(w().Image1);
    EXPECT_EQ(w().Text1.text, "这里是挂历,看看今天的日子...\r\n是:2001 年 12 月 30 日\r\n"
                              "阴历:x月初x  逢双,真是约会的好日子!");
    // One click leaves the counter at 1, well short of the eleven that reveal the picture.
    EXPECT_EQ(state().calendarClicks, 1);
}

TEST_F(Room, EveryEleventhCalendarClickShowsTheGroupPicture)
{
    // Favour is read once, and each full round of eleven clicks must add exactly one: round 1
    // expects favour after ten clicks and favour + 1 after the eleventh, and round 2 expects
    // favour + 1, then favour + 2.
    const int favour = state().favour;
    for (int round = 1; round <= 2; ++round) {
        for (int i = 0; i < 10; ++i)
            click(w().Image1);
        EXPECT_FALSE(w().Image34.visible) << "ten clicks do nothing special";
        EXPECT_EQ(state().favour, favour + round - 1);
        // The counter reads 10 in both rounds, which shows that the eleventh click reset it to 0
        // rather than letting it keep counting.
        EXPECT_EQ(state().calendarClicks, 10);
        // rfind with position 0 is a prefix test: the ordinary calendar text is still shown on the
        // first ten clicks.
        EXPECT_EQ(w().Text1.text.rfind("这里是挂历", 0), 0u);

        click(w().Image1);  // the 11th, then the 22nd
        EXPECT_TRUE(w().Image34.visible);
        EXPECT_EQ(state().favour, favour + round);
        // The counter is back at 0, so the next round needs another eleven clicks.
        EXPECT_EQ(state().calendarClicks, 0);
        EXPECT_EQ(w().Text1.text, secretGroupPicture);
        // Round 2 starts with the picture hidden again.
        click(w().Image34);
        EXPECT_FALSE(w().Image34.visible);
    }
}

TEST_F(Room, TheGroupPictureStaysUntilClickedAndCoversTheRoom)
{
    // With the counter already at 10, this single click is the eleventh.
    state().calendarClicks = 10;
    click(w().Image1);
    ASSERT_TRUE(w().Image34.visible);
    // whyNotClickable returns a reason, or an empty string when the control can be clicked; while
    // the picture is up, Image3 is reported as covered.
    EXPECT_EQ(whyNotClickable(w(), w().Image3), "covered by Image34");
    // The state and text are saved so the dismissing click can be shown to change nothing except
    // the picture's visibility.
    const GameState before = state();
    const std::string text = w().Text1.text;
    click(w().Image34);
    EXPECT_FALSE(w().Image34.visible);
    expectSameState(before, state());
    EXPECT_EQ(w().Text1.text, text);
    // Once the picture is gone, Image3 is clickable again.
    EXPECT_EQ(whyNotClickable(w(), w().Image3), "");
}

TEST_F(Room, EveryEleventhPortraitClickShowsThePhotographAndChangesNothingElse)
{
    // The snapshot is taken before any click, so the comparison after the eleventh click also
    // proves that the portrait changes no other field, unlike the calendar, which raises favour.
    const GameState before = state();
    for (int i = 0; i < 10; ++i) {
        click(w().Image7);
        // The ordinary text is the same on each of the first ten clicks.
        EXPECT_EQ(w().Text1.text, "墙上的挂像,是一副全家福的照片,看上去很久了.");
        EXPECT_FALSE(w().Image33.visible);
    }
    EXPECT_EQ(state().portraitClicks, 10);
    click(w().Image7);
    EXPECT_TRUE(w().Image33.visible);
    EXPECT_EQ(w().Text1.text, secretPhoto);
    // The counter is back at 0, so the whole game is as it was.
    expectSameState(before, state());

    // The text is kept so it can be shown that dismissing the photograph leaves it in place.
    const std::string text = w().Text1.text;
    click(w().Image33);
    EXPECT_FALSE(w().Image33.visible);
    EXPECT_EQ(w().Text1.text, text);
}

TEST_F(Room, TheBooksShowTheAbilitiesAsTheyAreNegativesIncluded)
{
    // The values include negatives, zero and values above 100 to show that the books print each
    // field unclamped.
    state().playerName = "阿强";
    state().maturity = -4;
    state().stamina = 130;
    state().martial = -12;
    state().intellect = 0;
    state().charm = 7;
    state().looks = 100;
    state().temperament = -1;
    state().cultivation = 33;
    state().sociability = -250;
    // Viewing the abilities must change no field.
    const GameState before = state();
    click(w().Image2);
    EXPECT_EQ(w().Text1.text, "查看阿强现在各方面的能力:\r\n现在你的成熟度:-4\r\n"
                              "体力:130  武力:-12  智力:0  魅力:7\r\n"
                              "容姿:100  气质:-1  修养:33  交际:-250");
    expectSameState(before, state());
}

TEST_F(Room, TheDrawerShowsMoneyAndMedicine)
{
    // A negative balance is printed as it is, with its minus sign.
    state().money = -3;
    state().medicine = 12;
    const GameState before = state();
    click(w().Image5);
    EXPECT_EQ(w().Text1.text, "查看抽屉里的东西:\r\n金钱:-3 元\r\n药品:12 个");
    expectSameState(before, state());
}

// One rest scenario: the two scripted draws, the starting stamina, looks and date, and the looks
// and date expected afterwards.
struct BedCase {
    const char* name;
    double looksRnd, daysRnd;
    int stamina, looks, year, month, day;
    int wantLooks, wantYear, wantMonth, wantDay;
};

// gtest calls this to print a failing parameter, so a failure shows the case name instead of the
// raw struct.
void PrintTo(const BedCase& c, std::ostream* out)
{
    *out << c.name;
}

class Bed : public RoomFixture, public ::testing::WithParamInterface<BedCase> {};

TEST_P(Bed, RestRestoresStaminaRaisesLooksAndTakesDays)
{
    // The parameter is copied once; each field is then written into the state before the click.
    const BedCase c = GetParam();
    state().stamina = c.stamina;
    state().looks = c.looks;
    state().year = c.year;
    state().month = c.month;
    state().day = c.day;
    // Both draws are queued before the click, and the bed must take them in this order.
    rnd({c.looksRnd, c.daysRnd});
    click(w().Image6);
    EXPECT_EQ(w().Text1.text, "好好休息一下吧...\r\n(体力恢复到最大值!)");
    // Stamina ends at 100 in every case, whether it started below, at or above it (60, -40, 100
    // and 130).
    EXPECT_EQ(state().stamina, 100);
    // Only the top is capped: looks_capped_from_above goes from 250 to 100, while negative_looks
    // goes from -30 + 14 to -16.
    EXPECT_EQ(state().looks, c.wantLooks);
    // Months count as 30 days, and days past the 30th are dropped: in month_end_drops_extra_days,
    // 0.7 gives 4 days, and 3/28 + 4 becomes 4/1, not 4/2; in year_end, 0.5 gives 3 days and 12/29
    // becomes 2002/1/1.
    EXPECT_EQ(state().year, c.wantYear);
    EXPECT_EQ(state().month, c.wantMonth);
    EXPECT_EQ(state().day, c.wantDay);
    // The date label must show the same new date as the state fields.
    EXPECT_EQ(w().time.text,
              num(c.wantYear) + " 年 " + num(c.wantMonth) + " 月 " + num(c.wantDay) + " 日");
}

// The largest float below 1.0, widened to double: the highest value a single-precision Rnd can
// give, so each draw reaches its top value, 14 for looks and 5 for days.
const double justBelowOne = std::nextafter(1.0f, 0.0f);

// The first draw is the looks gain (5 to 14), the second the days (1 to 5).
INSTANTIATE_TEST_SUITE_P(
    Cases, Bed,
    ::testing::Values(
        BedCase{"lowest_draws", 0.0, 0.0, 60, 20, 1999, 9, 1, 25, 1999, 9, 2},
        BedCase{"highest_draws", justBelowOne, justBelowOne, 60, 20, 1999, 9, 1, 34, 1999, 9, 6},
        BedCase{"looks_capped", 0.0, 0.0, 60, 95, 1999, 9, 1, 100, 1999, 9, 2},
        BedCase{"looks_capped_from_above", justBelowOne, 0.0, 60, 250, 1999, 9, 1, 100, 1999, 9, 2},
        BedCase{"negative_looks", justBelowOne, 0.0, 60, -30, 1999, 9, 1, -16, 1999, 9, 2},
        BedCase{"already_rested", 0.0, 0.0, 100, 20, 1999, 9, 1, 25, 1999, 9, 2},
        BedCase{"worn_out", 0.0, 0.0, -40, 20, 1999, 9, 1, 25, 1999, 9, 2},
        BedCase{"over_full", 0.0, 0.0, 130, 20, 1999, 9, 1, 25, 1999, 9, 2},
        BedCase{"month_end_drops_extra_days", 0.0, 0.7, 60, 20, 2000, 3, 28, 25, 2000, 4, 1},
        BedCase{"year_end", 0.0, 0.5, 60, 20, 2001, 12, 29, 25, 2002, 1, 1},
        BedCase{"thirtieth_stays", 0.0, 0.0, 60, 20, 2000, 3, 29, 25, 2000, 3, 30}),
    [](const ::testing::TestParamInfo<BedCase>& info) { return std::string(info.param.name); });

TEST_F(Room, TheNotebookBlocksTheOtherObjectsUntilASave)
{
    // Notebook mode disables Picture1, which each room object gives as its reason, along with the
    // outing buttons; only Command15 and Command16 stay clickable.
    click(w().Image3);
    EXPECT_EQ(w().Text1.text, "记事本是用来纪录和读取游戏进度的!\r\n"
                              "(请单击右下角的<保存进度>来纪录游戏进度,<读取进度>来读取游戏进度!)");
    for (Control* object : {&w().Image1, &w().Image2, &w().Image3, &w().Image4, &w().Image5,
                            &w().Image6, &w().Image7})
        EXPECT_EQ(whyNotClickable(w(), *object), "Picture1 is disabled") << object->name;
    for (Control* outing : {&w().Command2, &w().Command3, &w().Command4, &w().Command11})
        EXPECT_EQ(whyNotClickable(w(), *outing), outing->name + " is disabled");
    EXPECT_EQ(whyNotClickable(w(), w().Command15), "");
    EXPECT_EQ(whyNotClickable(w(), w().Command16), "");

    // A save ends the mode, and the objects can be clicked again.
    click(w().Command15);
    for (Control* object :
         {&w().Image1, &w().Image2, &w().Image3, &w().Image5, &w().Image6, &w().Image7})
        EXPECT_EQ(whyNotClickable(w(), *object), "") << object->name;
}

TEST_F(Room, TheNotebookModeAlsoEndsWithALoad)
{
    click(w().Image3);
    click(w().Command16);  // nothing saved: the load fails but the room opens
    // Image6 is checked as a sample of the room's objects.
    EXPECT_EQ(whyNotClickable(w(), w().Image6), "");
}

// The date label follows the calendar: a rest near the end of the year
// shows the new year on the label and on the calendar.
TEST_F(Room, TheCalendarReadsTheDateTheBedLeft)
{
    // Starting on 12/29, the draw 0.5 gives three days, which passes the 30th and rolls into
    // January 1 of the next year.
    state().month = 12;
    state().day = 29;
    rnd({0.0, 0.5});
    click(w().Image6);
    EXPECT_EQ(w().time.text, "2000 年 1 月 1 日");
    // The calendar text reads the date the bed changed, so the label and the calendar agree.
    click(w().Image1);
    EXPECT_NE(w().Text1.text.find("\r\n是:2000 年 1 月 1 日\r\n"), std::string::npos);
}

}  // namespace
}  // namespace kite::testing
