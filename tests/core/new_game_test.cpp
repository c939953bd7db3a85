/*
 * Checks a new game from loading to the end of the tutorial. It covers the name prompt and
 * starting values, which controls can be clicked at first, the yes and no branches of the opening
 * question, and the Enter key and about button. Each test starts from the fixture's freshly loaded
 * window, whose input box answers with a name: 小明 by default, empty for CancelledNameTest.
 */
#include "tests/support/game_fixture.hpp"

namespace kite::testing {
namespace {

using NewGameTest = GameFixture;

// Loading asks for the name exactly once, and the answer becomes playerName.
TEST_F(NewGameTest, LoadAsksForTheNameAndSetsTheStartingValues)
{
    ASSERT_EQ(scripted.inputBox.asked.size(), 1u);
    EXPECT_EQ(scripted.inputBox.asked[0].title, "输入姓名");
    EXPECT_EQ(scripted.inputBox.asked[0].prompt,
              "请输入你的姓名 (可以使用中文姓名,但不宜超过3个汉字):");
    const GameState& s = state();
    EXPECT_EQ(s.playerName, "小明");
    EXPECT_EQ(std::tie(s.year, s.month, s.day), std::make_tuple(1999, 9, 1));
    EXPECT_EQ(s.stamina, 60);
    EXPECT_EQ(s.martial, 10);
    EXPECT_EQ(s.intellect, 10);
    EXPECT_EQ(s.charm, 5);
    EXPECT_EQ(s.looks, 20);
    EXPECT_EQ(s.temperament, 5);
    EXPECT_EQ(s.cultivation, 5);
    EXPECT_EQ(s.sociability, 10);
    EXPECT_EQ(s.maturity, 5);
    EXPECT_EQ(s.favour, 5);
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.medicine, 0);
    EXPECT_EQ(s.step, 0);
    EXPECT_EQ(s.girlName, "");
    EXPECT_EQ(s.schoolVisits, 0);
}

TEST_F(NewGameTest, WindowStartsWithOnlyContinueAndAboutUsable)
{
    EXPECT_EQ(w().Text1.text, "请单击右方<继续>按钮来开始游戏!\r\n");
    EXPECT_EQ(w().time.text, "1999 年 9 月 1 日");
    std::vector<std::string> clickable;
    // A control counts as clickable only when it is a button, option or image that whyNotClickable
    // gives no reason against; timers are skipped. Only continue and about pass, in the order
    // controls() lists them.
    for (Control* c : w().controls())
        if (c->kind != ControlKind::Timer && whyNotClickable(w(), *c).empty() &&
            (c->kind == ControlKind::Button || c->kind == ControlKind::Option ||
             c->kind == ControlKind::Image))
            clickable.push_back(c->name);
    EXPECT_EQ(clickable, (std::vector<std::string>{"Command17", "Command12"}));
}

// Image2 is blocked through its container: Picture1 stays disabled until the tutorial ends.
TEST_F(NewGameTest, RoomObjectsCannotBeClickedBeforeTheTutorialEnds)
{
    EXPECT_EQ(whyNotClickable(w(), w().Image2), "Picture1 is disabled");
}

TEST_F(NewGameTest, NoAnswerRunsTheTutorial)
{
    // Step 1 asks the question and the second press, with no option chosen, goes on to step 99,
    // the same path as 是.
    pressContinue(2);
    EXPECT_EQ(state().step, 99);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_FALSE(w().Option2.enabled);
    EXPECT_EQ(
        w().Text1.text,
        "欢迎你的到来,以下是游戏教程,开始前帮你熟悉游戏操作!\r\n"
        "游戏的目的是要你在三年的高中学校生活中,追求自己暗恋的邻居<灵儿>,当然还有其他许多女孩,"
        "但最后能否成功就要看你的能力了!");
    // From 99 the tutorial moves one step per press.
    pressContinue();
    EXPECT_EQ(state().step, 100);
    EXPECT_EQ(w().Text1.text, "现在的位置是主角的家,在这里你可以用鼠标选取你想调查的物件!");
}

// Choosing 否 (Option2) skips the tutorial. Only loading (Command16) and Command13 stay enabled,
// and the room stays locked.
TEST_F(NewGameTest, NoSkipsTheTutorialAndLeavesOnlyLoading)
{
    pressContinue();
    click(w().Option2);
    pressContinue();
    EXPECT_EQ(w().Text1.text, "OK!那就开始吧!\r\n(单击右下<读取进度>按钮来继续上次的游戏!)");
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_FALSE(w().Option1.enabled);
    EXPECT_TRUE(w().Command16.enabled);
    EXPECT_TRUE(w().Command13.enabled);
    EXPECT_FALSE(w().Picture1.enabled);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11, &w().Command1})
        EXPECT_FALSE(c->enabled) << c->name;
    // The music is sent only once, at the start.
    EXPECT_EQ(mediaCommands(), (std::vector<std::string>{"open media.mid", "Play media.mid"}));
}

TEST_F(NewGameTest, TutorialEndsInTheRoomWithTheOutingButtons)
{
    pressContinue();
    click(w().Option1);
    pressContinue();
    std::vector<std::string> texts;
    // After the answer, 21 presses run steps 100 to 120. texts[11] is step 111, the doorbell;
    // Image23 shows at 113 and is gone by 120, and step 114 uses the player's name.
    for (int i = 0; i < 21; ++i) {
        pressContinue();
        texts.push_back(w().Text1.text);
        EXPECT_FALSE(w().Option1.enabled);
        if (state().step == 113) {
            EXPECT_TRUE(w().Image23.visible);
        }
        if (state().step == 114) {
            EXPECT_EQ(w().Text1.text, "灵儿:小明同学,真巧这次我们有被分在一个班了.");
        }
    }
    EXPECT_EQ(state().step, 120);
    EXPECT_EQ(texts[11], "叮咚!");
    EXPECT_EQ(w().Text1.text, "(现在干什么呢?)");
    EXPECT_FALSE(w().Image23.visible);
    EXPECT_FALSE(w().Command17.enabled);
    EXPECT_TRUE(w().Picture1.enabled);
    for (Control* c : {&w().Command2, &w().Command3, &w().Command4, &w().Command11, &w().Command13})
        EXPECT_TRUE(c->enabled) << c->name;
    EXPECT_FALSE(w().Command1.enabled);
    EXPECT_EQ(mediaCommands(), (std::vector<std::string>{"open media.mid", "Play media.mid"}));
    EXPECT_EQ(whyNotClickable(w(), w().Image2), "");
}

// Answering does not clear the options: Option1 stays selected through the next press.
TEST_F(NewGameTest, SelectedOptionStaysSelectedForTheNextQuestion)
{
    pressContinue();
    click(w().Option1);
    pressContinue();
    EXPECT_TRUE(w().Option1.value);
    EXPECT_FALSE(w().Option2.value);
}

class CancelledNameTest : public GameFixture {
protected:
    CancelledNameTest() : GameFixture("") {}
};

TEST_F(CancelledNameTest, EmptyNameLeavesTheLinesWithoutAName)
{
    pressContinue();
    // With an empty name the greeting starts straight at " 你好!", and at step 114 the name is
    // simply missing before 同学.
    EXPECT_EQ(w().Text1.text.substr(0, std::string(" 你好!").size()), " 你好!");
    pressContinue(15);  // steps 2 and 100 to 113
    pressContinue();
    EXPECT_EQ(state().step, 114);
    EXPECT_EQ(w().Text1.text, "灵儿:同学,真巧这次我们有被分在一个班了.");
}

TEST_F(NewGameTest, EnterPressesContinueOnlyWhileItIsEnabled)
{
    // Enter acts as the continue press only while Command17 is enabled: the first moves to step 1,
    // and the one after disabling is ignored.
    app.key(w(), keyEnter);
    EXPECT_EQ(state().step, 1);
    MainWindow::disable(w().Command17);
    app.key(w(), keyEnter);
    EXPECT_EQ(state().step, 1);
}

TEST_F(NewGameTest, AboutReplacesThePanelWithFourLines)
{
    pressContinue();
    click(w().Command12);
    const std::string& text = w().Text1.text;
    // The about text replaces Text1 starting with two blank lines, and the step stays at 1.
    EXPECT_EQ(text.substr(0, 4), "\r\n\r\n");
    EXPECT_NE(text.find("\r\n网址:"), std::string::npos);
    EXPECT_NE(text.find("\r\n电子邮件:"), std::string::npos);
    EXPECT_NE(text.find("  或  "), std::string::npos);
    EXPECT_EQ(state().step, 1);
}

}  // namespace
}  // namespace kite::testing
