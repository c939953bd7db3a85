// SPDX-License-Identifier: GPL-3.0-or-later
// The final call and the outcome it earns from the score and the favour.

#include "romance/confession.hpp"
#include "tests/romance/confession_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

class ConfessionCall : public ConfessionFixture {};

TEST_F(ConfessionCall, RingsThenPlaysTheCallLineByLine)
{
    graduate(1000, 20);
    phone(4);
    EXPECT_EQ(w().Text1.text, "嘟..嘟...");
    const std::vector<std::string> lines = {
        "佩:喂!",
        "hi!是..是我...",
        "佩:哦?!是 小明同学,找我有事吗?",
        "你..你能出来一下吗?我有些话想对你说...",
        "佩:嗯!是这样..好吧!",
        "真的吗?!那..那我等你...",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(850 + i);
        pressContinue();
        EXPECT_EQ(w().Text1.text, lines[i]);
        EXPECT_EQ(state().outcomeClass, 0) << "nothing is decided before she says hi";
        EXPECT_EQ(scenePictures(), std::vector<std::string>{});
        EXPECT_FALSE(w().Picture1.enabled) << "the room waits during the call";
        EXPECT_TRUE(w().Command17.enabled);
    }
    EXPECT_EQ(state().step, 855);
    rnd({drawing(2, 3, 1)});
    pressContinue();
    EXPECT_EQ(w().Text1.text, "佩:hi!");
    EXPECT_EQ(state().outcomeClass, 6);
    EXPECT_EQ(state().dateSceneRoll, 2);
    EXPECT_EQ(state().step, 929);
    EXPECT_EQ(scenePictures(), (std::vector<std::string>{"Image21", "Image31"}));
    EXPECT_TRUE(w().Command17.enabled);
}

// One confession: the score the hero graduates with, the favour, the girl he
// calls and the backdrop drawn, against the class, the capped favour and the
// step from which the class's scene begins.
struct ClassCase {
    int score;
    int favour;
    int girl;
    int backdrop;
    int favourAfter;
    int outcome;
    int stepSet;
};

void PrintTo(const ClassCase& c, std::ostream* os)
{
    *os << "score " << c.score << " favour " << c.favour << " girl " << c.girl;
}

class OutcomeClasses : public ConfessionFixture, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(OutcomeClasses, ComeFromScoreAndCappedFavour)
{
    const ClassCase test = GetParam();
    const int total = test.score + test.favourAfter * 10;
    EXPECT_EQ(outcomeClassForTotal(total), test.outcome) << "total " << total;

    confess(test.score, test.favour, test.girl, test.backdrop);
    EXPECT_EQ(state().favour, test.favourAfter);
    EXPECT_EQ(state().outcomeClass, test.outcome);
    EXPECT_EQ(state().step, test.stepSet);
    const char* backdrops[] = {"Image30", "Image31", "Image32"};
    const GirlSeen& girl = girlSeen(test.girl);
    EXPECT_EQ(scenePictures(),
              (std::vector<std::string>{(w().*girl.portrait).name, backdrops[test.backdrop - 1]}));

    // Whoever she is, the scene opens with her asking why he called.
    pressContinue();
    EXPECT_EQ(state().step, test.stepSet + 1);
    EXPECT_EQ(w().Text1.text, std::string(girl.name) + ":小明同学,不知道你找我有什么事?");
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, OutcomeClasses,
    ::testing::Values(
        // Class 1: above 2500.
        ClassCase{1501, 100, 1, 1, 100, 1, 879}, ClassCase{4000, 50, 2, 2, 50, 1, 879},
        // Class 2: above 2200, at most 2500; favour above 100 counts as 100.
        ClassCase{1500, 100, 3, 3, 100, 2, 889}, ClassCase{1500, 120, 4, 1, 100, 2, 889},
        ClassCase{1201, 100, 5, 2, 100, 2, 889},
        // Class 3: above 1900, at most 2200; the same total for 灵儿 and 小美.
        ClassCase{1200, 100, 1, 3, 100, 3, 899}, ClassCase{1200, 100, 5, 3, 100, 3, 899},
        ClassCase{1901, 0, 2, 1, 0, 3, 899},
        // Class 4: above 1600, at most 1900.
        ClassCase{1900, 0, 3, 2, 0, 4, 909}, ClassCase{1501, 10, 4, 3, 10, 4, 909},
        // Class 5: above 1300, at most 1600.
        ClassCase{1600, 0, 5, 1, 0, 5, 919}, ClassCase{1001, 30, 1, 2, 30, 5, 919},
        // Class 6: above 800, at most 1300.
        ClassCase{1250, 5, 2, 3, 5, 6, 929}, ClassCase{801, 0, 3, 1, 0, 6, 929},
        ClassCase{1101, -30, 4, 2, -30, 6, 929},
        // Class 7: at most 800, however low; favour has no lower bound.
        ClassCase{800, 0, 5, 3, 0, 7, 939}, ClassCase{1100, -30, 1, 1, -30, 7, 939},
        ClassCase{-56, -200, 2, 2, -200, 7, 939}));

// Totals beyond what a game produces still fall into the outer classes.
TEST(OutcomeClassForTotal, OuterClassesHaveNoBound)
{
    EXPECT_EQ(outcomeClassForTotal(2'147'483'647LL + 1000), 1);
    EXPECT_EQ(outcomeClassForTotal(-2'147'483'648LL * 11), 7);
}

class FavourFarOutOfRange : public ConfessionFixture {};

// A favour set far below anything a game reaches must still give a class,
// not an overflowing total.
TEST_F(FavourFarOutOfRange, StillRefuses)
{
    confess(2000, -2'000'000'000, 3);
    EXPECT_EQ(state().outcomeClass, 7);
    EXPECT_EQ(state().step, 939);
}

}  // namespace
}  // namespace kite::testing
