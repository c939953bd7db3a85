/*
 * Tests a line-oriented driver in which each command line goes to Driver::execute. It answers with
 * an optional JSON string: nothing for blank or comment lines, {"ok":true} on success, and
 * {"ok":false,"error":...} with a reason on refusal. The fixture's run() turns a missing answer
 * into a marker string so every result can be compared as text. toMainWindow() sends a name and
 * then clicks through Form1 and Form2 to reach Form4. Some tests also read or change the model
 * through driver.application(), and one feeds a whole stream through Driver::run.
 */
#include "core/main_window.hpp"
#include "tools/driver/driver.hpp"

#include <gtest/gtest.h>

#include <sstream>

namespace kite {
namespace {

class DriverTest : public ::testing::Test {
protected:
    // A missing answer becomes "<no answer>", so an unexpected silence fails an equality check
    // with a readable value instead of an empty optional.
    std::string run(std::string_view line)
    {
        const auto answer = driver.execute(line);
        return answer.value_or("<no answer>");
    }
    bool contains(std::string_view haystack, std::string_view needle)
    {
        return haystack.find(needle) != std::string_view::npos;
    }
    // The name command comes before the clicks, as the cancel command does in
    // CancelledNameBoxGivesAnEmptyName; a failed ASSERT_EQ here returns only from this helper, not
    // from the calling test.
    void toMainWindow(std::string_view name = "name 小明")
    {
        ASSERT_EQ(run(name), R"({"ok":true})");
        ASSERT_EQ(run("click Form1.Command1"), R"({"ok":true})");
        ASSERT_EQ(run("click Form2.Command1"), R"({"ok":true})");
    }
    Driver driver;
};

// Skipped lines must not run at all: the commented-out click on Form1.Command2 would otherwise end
// the program, as AfterTheLastWindowOnlyDumpAnswers shows.
TEST_F(DriverTest, BlankLinesAndCommentsGetNoAnswer)
{
    EXPECT_FALSE(driver.execute("").has_value());
    EXPECT_FALSE(driver.execute("   ").has_value());
    EXPECT_FALSE(driver.execute("# click Form1.Command2").has_value());
    EXPECT_FALSE(driver.application().ended());
}

TEST_F(DriverTest, BadCommandsAreRefusedWithAReason)
{
    struct Case {
        const char* line;
        const char* reason;
    };
    // Each refusal must carry the error prefix and contain its reason. rnd takes values in [0, 1),
    // so 1 and -0.1 are refused, and one bad token after a good value refuses the whole line.
    const Case cases[] = {
        {"jump", "unknown command"},
        {"click Form1", "FORM.CONTROL"},
        {"click Form4.Command17", "window Form4 is not open"},
        {"click Form1.Command99", "unknown control Command99"},
        {"rnd 1", "not a value in [0, 1)"},
        {"rnd -0.1", "not a value in [0, 1)"},
        {"rnd 0.5 abc", "not a value in [0, 1)"},
        {"rnd", "expected values"},
        {"advance soon", "milliseconds"},
        {"advance -5", "milliseconds"},
        {"seed x", "whole number"},
        {"set stamina 5", "main window is not open"},
        {"key Form1 F99", "unknown key"},
        {"key Form9 F3", "window Form9 is not open"},
        {"closebox Form2", "window Form2 is not open"},
    };
    for (const Case& c : cases) {
        const std::string answer = run(c.line);
        EXPECT_TRUE(contains(answer, R"({"ok":false,"error":)")) << c.line << " -> " << answer;
        EXPECT_TRUE(contains(answer, c.reason)) << c.line << " -> " << answer;
    }
    // Refused commands leave the program running.
    EXPECT_FALSE(driver.application().ended());
}

TEST_F(DriverTest, ClickReportsHiddenDisabledAndCoveredControls)
{
    toMainWindow();
    // The reason can name a different control than the one clicked: Image2 is refused because
    // Picture1 is disabled.
    EXPECT_EQ(run("click Form4.Command1"), R"({"ok":false,"error":"Command1 is disabled"})");
    EXPECT_EQ(run("click Form4.Image2"), R"({"ok":false,"error":"Picture1 is disabled"})");
    EXPECT_EQ(run("click Form4.Image26"), R"({"ok":false,"error":"Image26 is hidden"})");
    // set step jumps the script forward; each Continue click then moves one step, so 112 becomes
    // 113.
    EXPECT_EQ(run("set step 112"), R"({"ok":true})");
    EXPECT_EQ(run("click Form4.Command17"), R"({"ok":true})");  // 113 shows 灵儿
    EXPECT_EQ(run("click Form4.Command4"), R"({"ok":false,"error":"Command4 is disabled"})");
    EXPECT_EQ(run("set step 118"), R"({"ok":true})");
    EXPECT_EQ(run("click Form4.Command17"), R"({"ok":true})");  // 119 hides her
    EXPECT_EQ(run("click Form4.Command17"), R"({"ok":true})");  // 120 opens the room
    EXPECT_EQ(run("click Form4.Image5"), R"({"ok":true})");  // the drawer
    // Continue is disabled after the tutorial: show 灵儿 again by hand.
    auto& main = *driver.application().find("Form4");
    main.find("Image23")->visible = true;
    // The drawer now lies under Image23, so the click is refused, while Image7 is not overlapped
    // and is accepted.
    EXPECT_EQ(run("click Form4.Image5"), R"({"ok":false,"error":"covered by Image23"})");
    EXPECT_EQ(run("click Form4.Image7"), R"({"ok":true})");  // the portrait lies beside her
}

// Number fields must parse as whole numbers; a text field takes the rest of the line, spaces
// included.
TEST_F(DriverTest, SetAssignsNumbersAndTexts)
{
    toMainWindow();
    EXPECT_EQ(run("set money 1234"), R"({"ok":true})");
    EXPECT_EQ(run("set girlName 月如 and more"), R"({"ok":true})");
    EXPECT_TRUE(contains(run("set money lots"), "not a whole number"));
    EXPECT_TRUE(contains(run("set fortune 3"), "unknown field fortune"));
    const std::string dump = run("dump");
    EXPECT_TRUE(contains(dump, R"("money":1234)"));
    EXPECT_TRUE(contains(dump, R"("girlName":"月如 and more")"));
}

TEST_F(DriverTest, DumpListsWindowsStateMediaAndBoxes)
{
    toMainWindow("name 李 雷");
    const std::string dump = run("dump");
    // rfind with position 0 tests that the dump starts with the open-window list, followed by
    // Form4's own object.
    EXPECT_EQ(dump.rfind(R"({"open":["Form4"],"Form4":{)", 0), 0u) << dump.substr(0, 80);
    // Dump geometry is 15 times the Qt pixel geometry checked in the desktop view test: 336 × 15 =
    // 5040 and 73 × 15 = 1095.
    EXPECT_TRUE(contains(dump, R"("Command17":{"enabled":true,"visible":true,"caption":"继续","left":5040,"top":4920,"width":1095,"height":375})"));
    EXPECT_TRUE(contains(dump, R"("Option1":{"enabled":false,"visible":true,"caption":"是","value":false,)"));
    // Text in the dump keeps \r\n line ends.
    EXPECT_TRUE(contains(dump, R"("Text1":{"enabled":true,"visible":true,"text":"请单击右方<继续>按钮来开始游戏!\r\n",)"));
    EXPECT_TRUE(contains(dump, R"("Timer1":{"enabled":false,"interval":0})"));
    EXPECT_TRUE(contains(dump, R"("state":{"playerName":"李 雷","stamina":60,)"));
    EXPECT_TRUE(contains(dump, R"("calendarClicks":0})"));
    EXPECT_TRUE(contains(dump, R"("media":[],"boxes":[]})"));
}

// The first dump reports the two media calls made since the start; the second reports none,
// because a dump clears what it has reported.
TEST_F(DriverTest, MediaAreReportedOnceSinceThePreviousDump)
{
    toMainWindow();
    run("click Form4.Command17");
    run("click Form4.Option2");
    run("click Form4.Command17");
    EXPECT_TRUE(contains(run("dump"),
                         R"("media":[{"call":"mciExecute","command":"open media.mid"},{"call":"mciExecute","command":"Play media.mid"}])"));
    EXPECT_TRUE(contains(run("dump"), R"("media":[])"));
}

TEST_F(DriverTest, CancelledNameBoxGivesAnEmptyName)
{
    // cancel, sent before the box asks, makes the name box return an empty name.
    run("cancel");
    run("click Form1.Command1");
    run("click Form2.Command1");
    EXPECT_TRUE(contains(run("dump"), R"("playerName":"")"));
}

TEST_F(DriverTest, AfterTheLastWindowOnlyDumpAnswers)
{
    // Command2 on Form1 closes the last window, and from then on every command except dump is
    // refused.
    EXPECT_EQ(run("click Form1.Command2"), R"({"ok":true})");
    EXPECT_EQ(run("click Form1.Command1"), R"({"ok":false,"error":"program ended"})");
    EXPECT_EQ(run("name x"), R"({"ok":false,"error":"program ended"})");
    EXPECT_EQ(run("dump"), R"({"open":[],"media":[],"boxes":[]})");
}

TEST_F(DriverTest, RunAnswersEachCommandOnOneLine)
{
    std::istringstream in("click Form1.Command1\n\n# comment\ndump\nbogus\n");
    std::ostringstream out;
    // Blank and comment lines write no line, so five input lines give three answers.
    driver.run(in, out);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> answers;
    while (std::getline(lines, line))
        answers.push_back(line);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0], R"({"ok":true})");
    EXPECT_EQ(answers[1].rfind(R"({"open":["Form2"],"Form2":)", 0), 0u);
    EXPECT_TRUE(contains(answers[2], "unknown command"));
}

TEST_F(DriverTest, SeedMakesRunsRepeat)
{
    // Two drivers with the same seed draw the same values.
    Driver other;
    // Both drivers take the same seed and the same clicks, so their random draws must match.
    for (Driver* d : {&driver, &other}) {
        d->execute("seed 99");
        d->execute("click Form1.Command1");
        d->execute("click Form2.Command1");
    }
    auto* a = dynamic_cast<MainWindow*>(driver.application().find("Form4"));
    auto* b = dynamic_cast<MainWindow*>(other.application().find("Form4"));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->draw(1000, 0), b->draw(1000, 0));
}

}  // namespace
}  // namespace kite
