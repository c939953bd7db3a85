// SPDX-License-Identifier: GPL-3.0-or-later
// The seven confession scenes, each played to its end and into its ending.

#include "tests/romance/confession_fixture.hpp"

#include <ostream>
#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Builds the ending text for outcomes 1 and 2 around the girl's name; the test compares it with
// Text1 character for character, so any change in punctuation or wording fails both cases.
std::string happyEnding(const std::string& girl)
{
    return "不久以后," + girl +
           "和小明一同考进了名牌大学,经历几年的共同努力,终于相守在一起,过着浪漫和幸福的生活...";
}

// Only outcome 3 uses this ending, and its text names 月如, the girl that case phones.
const std::string marriageEnding =
    "不久以后,小明考进了大学,月如也考进了二流大学,两年后终于结婚了...\r\n"
    "虽然家庭生活并没有先前想的那样温馨,但毕竟已经私守在一起...";

// Outcomes 4 and 5 share this ending, each with the name of the girl who was called.
std::string breakUpEnding(const std::string& girl)
{
    return "不久以后,小明因为落榜,没有考进大学,但" + girl +
           "最后还是答应了你的表白...\r\n"
           "两年后,因为双方性格的不合,终于分手了,之后小明一直过着单身生活...";
}

// Outcomes 6 and 7 end alone whichever girl was called, so no name is inserted.
const std::string lifeAloneEnding =
    "就这样,小明实在条件太差,至今也没有女孩喜欢他,终身过着单身生活...";

// One row per outcome class: the score that should produce it, the girl to phone, the scene's
// lines in order, and the ending that follows.
struct SceneCase {
    int outcome;
    int score;  // with no favour: the total alone picks the class
    int girl;
    // Step number after the scene's first Continue; the rows start at 870 plus ten times the
    // outcome, so outcome 1 starts at 880 and outcome 7 at 940.
    int firstStep;
    std::vector<std::string> lines;
    int stepSet;  // by the last line, so that the next Continue plays the ending
    std::string ending;
};

// Lets GoogleTest name a failing row by its outcome alone, rather than printing every line of
// dialogue.
void PrintTo(const SceneCase& c, std::ostream* os)
{
    *os << "outcome " << c.outcome;
}

class ConfessionScenes : public ConfessionFixture,
                         public ::testing::WithParamInterface<SceneCase> {};

TEST_P(ConfessionScenes, PlayToTheirEnding)
{
    const SceneCase& test = GetParam();
    const GirlSeen& girl = girlSeen(test.girl);
    const std::string portrait = (w().*girl.portrait).name;
    // Each backdrop in turn, so that the ending is seen to clear every one.
    const int backdrop = test.outcome % 3 + 1;
    // Indexed by backdrop minus one: outcome 1 gives backdrop 2, which shows Image31.
    const std::string backdrops[] = {"Image30", "Image31", "Image32"};
    // Favour 0 leaves the score as the only thing that picks the class, which the next assertion
    // checks.
    confess(test.score, 0, test.girl, backdrop);
    ASSERT_EQ(state().outcomeClass, test.outcome);

    for (std::size_t i = 0; i < test.lines.size(); ++i) {
        const int step = test.firstStep + static_cast<int>(i);
        SCOPED_TRACE(step);
        pressContinue();
        EXPECT_EQ(w().Text1.text, test.lines[i]);
        // The last line is skipped here because by then the step has already moved on to stepSet,
        // checked after the loop.
        if (i + 1 < test.lines.size()) {
            EXPECT_EQ(state().step, step);
        }
        // scenePictures lists the portraits Image19 to Image23 before the backdrops, so the
        // expected order is portrait first, then backdrop, and nothing else may be visible.
        EXPECT_EQ(scenePictures(), (std::vector<std::string>{portrait, backdrops[backdrop - 1]}));
        EXPECT_TRUE(w().Command17.enabled);
        // Picture1 stays disabled for the whole scene, so Continue is the only way forward.
        EXPECT_FALSE(w().Picture1.enabled);
    }
    EXPECT_EQ(state().step, test.stepSet);

    // Every ending, whatever the outcome, lands on step 959 with the scene pictures cleared.
    pressContinue();
    EXPECT_EQ(w().Text1.text, test.ending);
    EXPECT_EQ(state().step, 959);
    EXPECT_EQ(scenePictures(), std::vector<std::string>{}) << "the room picture shows again";
    EXPECT_TRUE(w().Command17.enabled) << "the player leaves with one more Continue";
    EXPECT_EQ(state().outcomeClass, test.outcome);

    // This final Continue closes the main window and leaves Form5 as the only open window, while
    // the application keeps running.
    pressContinue();
    EXPECT_EQ(app.find("Form4"), nullptr);
    ASSERT_NE(app.find("Form5"), nullptr);
    EXPECT_EQ(app.openWindows().size(), 1U);
    EXPECT_FALSE(app.ended());
}

// Seven rows, one per outcome class, calling girls 1 to 5 and then girls 1 and 2 again for the two
// rejections.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ConfessionScenes,
    ::testing::Values(
        SceneCase{1,
                  2600,
                  1,
                  880,
                  {"灵儿:小明同学,不知道你找我有什么事?", "小明:灵儿同学,其实..其实我...",
                   "小明:我只是想..我不知道该怎样开口...", "小明:我只是想告诉你..我..我喜欢你...",
                   "小明:我不知道你会怎样想..但我只是想告诉你..我喜欢你...", "小明:我..",
                   "灵儿:小明同学,你不要说了,其实..我也...",
                   "灵儿:我也一直..一直暗暗的喜欢着小明同学...",
                   "小明:啊?!真的..灵儿同学也..我..我太高兴了..."},
                  949,
                  happyEnding("灵儿")},
        SceneCase{2,
                  2300,
                  2,
                  890,
                  {"丽:小明同学,不知道你找我有什么事?", "小明:丽同学,其实..其实我...",
                   "小明:我只是想..我不知道该怎样开口...", "小明:我只是想告诉你..我..我喜欢你...",
                   "小明:我不知道你会怎样想..但我只是想告诉你..我喜欢你...",
                   "丽:小明同学,你..你真的是这样想的吗?", "丽:其实我对你的印象一直很好,我..",
                   "丽:我也喜欢你的..若你不建议的话...",
                   "小明:真的吗?!是真的吗?那..我..我太高兴了..."},
                  949,
                  happyEnding("丽")},
        SceneCase{3,
                  2000,
                  3,
                  900,
                  {"月如:小明同学,不知道你找我有什么事?", "小明:月如同学,其实..其实我...",
                   "小明:我只是想告诉你..我..我喜欢你...",
                   "小明:我不知道你会怎样想..但我只是想告诉你..我喜欢你...", "月如:其实我..",
                   "月如:我也不知道我是怎样想的...", "月如:虽然..我对小明同学,影响不是太坏..",
                   "小明:没..没关系...", "月如:不过..我们还是可以继续了解一下对方的...",
                   "小明:这么说..你愿意和我继续交往了..我真是太高兴了..."},
                  950,
                  marriageEnding},
        SceneCase{4,
                  1700,
                  4,
                  910,
                  {"佩:小明同学,不知道你找我有什么事?", "小明:佩同学,其实..其实我...",
                   "小明:我只是想告诉你..我..我喜欢你...",
                   "小明:我不知道你会怎样想..但我只是想告诉你..我喜欢你...",
                   "佩:你这样说实在太突然了...", "佩:我想我们还没有太了解对方,我看...",
                   "小明:是..是这样吗..不过...", "佩:我想..小明同学,应该有更大的理想才对...",
                   "小明:......"},
                  952,
                  breakUpEnding("佩")},
        SceneCase{5,
                  1400,
                  5,
                  920,
                  {"小美:小明同学,不知道你找我有什么事?", "小明:小美同学,其实..其实我...",
                   "小明:我只是想告诉你..我..我喜欢你...",
                   "小明:我不知道你会怎样想..但我只是想告诉你..我喜欢你...", "小美:哦?",
                   "小美:小明同学,一直喜欢着我吗?", "小美:虽然我也对小明同学也挺有好感,不过...",
                   "小美:不过..我们..我们...", "小美:我看我们还做好朋友比较好一点...",
                   "小明:......"},
                  952,
                  breakUpEnding("小美")},
        SceneCase{6,
                  1000,
                  1,
                  930,
                  {"灵儿:小明同学,不知道你找我有什么事?", "小明:灵儿同学,其实..其实我...",
                   "小明:我只是想告诉你..我..我喜欢你...",
                   "小明:我不知道你会怎样想..但我只是想告诉你..我喜欢你...",
                   "灵儿:小明同学,你不要自作多情了...", "灵儿:我对你没有什么好感...",
                   "灵儿:我早有自己喜欢的男友了!", "小明:真是..真是这样吗?",
                   "灵儿:好吧..我先走了...", "小明:......"},
                  954,
                  lifeAloneEnding},
        SceneCase{7,
                  500,
                  2,
                  940,
                  {"丽:小明同学,不知道你找我有什么事?", "小明:丽同学,其实..其实我...",
                   "小明:我只是想告诉你..我..我喜欢你...",
                   "小明:我不知道你会怎样想..但我只是想告诉你..我喜欢你...",
                   "丽:算了吧,小明同学,你以为你是谁...", "丽:简直是白日做梦,你不要胡思乱想了...",
                   "丽:我跟你根本不配嘛...", "小明:但..但是..我一直喜欢着...",
                   "丽:好了,你不用说了,我先走了...", "小明:......"},
                  954,
                  lifeAloneEnding}));

}  // namespace
}  // namespace kite::testing
