/*
 * Tests the headless driver by giving it command lines and checking the JSON answers it returns.
 * The fixture's run executes one line and parses the answer as ordered JSON, so equality also
 * checks the order of members. toMainWindow answers the name box and clicks through the startup
 * and title windows until Form4 is open. The tests cover refused commands, blocked clicks, set,
 * the layout of dump, media that are reported once, what happens after the program ends, the line
 * loop in run, text escaping and seeding.
 */
#include "core/main_window.hpp"
#include "tools/driver/driver.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace kite {
namespace {

using Json = nlohmann::ordered_json;

// This has the exact shape json::ok produces; refused puts "ok" before "error" because
// ordered_json comparisons fail if the members come in another order.
const Json ok = {{"ok", true}};
Json refused(std::string_view why)
{
    return {{"ok", false}, {"error", why}};
}

class DriverTest : public ::testing::Test {
protected:
    // The answer, parsed; members keep their order, and comparing two
    // objects compares that order too.
    Json run(std::string_view line)
    {
        // execute returns nothing only for blank lines and comments, so an empty answer here is a
        // failure; returning null lets the comparisons that follow fail instead of parsing
        // nothing.
        const auto answer = driver.execute(line);
        if (!answer) {
            ADD_FAILURE() << "no answer to " << line;
            return nullptr;
        }
        return Json::parse(*answer);
    }
    // Lists member names in the order they are stored, so tests can check the layout of dump and
    // of error answers.
    static std::vector<std::string> keys(const Json& object)
    {
        std::vector<std::string> names;
        for (const auto& [key, value] : object.items())
            names.push_back(key);
        return names;
    }
    // The name is answered before the clicks, so it is ready for the input box those clicks show;
    // a failed ASSERT_ here only leaves this helper, and the calling test goes on.
    void toMainWindow(std::string_view name = "name 小明")
    {
        ASSERT_EQ(run(name), ok);
        ASSERT_EQ(run("click Form1.Command1"), ok);
        ASSERT_EQ(run("click Form2.Command1"), ok);
    }
    Driver driver;
};

TEST_F(DriverTest, BlankLinesAndCommentsGetNoAnswer)
{
    // Whitespace-only lines and lines starting with '#' produce no answer at all, not even an
    // error, and leave the program running.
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
    // Each reason only has to appear somewhere in the error text, e.g. "FORM.CONTROL" inside
    // "expected FORM.CONTROL"; "rnd 0.5 abc" is refused as a whole even though its first value is
    // valid.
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
        const Json answer = run(c.line);
        // Every refusal has exactly two members, "ok" and then "error".
        EXPECT_EQ(keys(answer), (std::vector<std::string>{"ok", "error"})) << c.line;
        EXPECT_EQ(answer["ok"], false) << c.line;
        EXPECT_NE(answer["error"].get<std::string>().find(c.reason), std::string::npos)
            << c.line << " -> " << answer;
    }
    EXPECT_FALSE(driver.application().ended());
}

TEST_F(DriverTest, ClickReportsHiddenDisabledAndCoveredControls)
{
    toMainWindow();
    // The reason can name a different control from the one clicked: clicking Form4.Image2 is
    // refused because Picture1 is disabled.
    EXPECT_EQ(run("click Form4.Command1"), refused("Command1 is disabled"));
    EXPECT_EQ(run("click Form4.Image2"), refused("Picture1 is disabled"));
    EXPECT_EQ(run("click Form4.Image26"), refused("Image26 is hidden"));
    // set moves the tutorial step directly, so the next Continue click lands on the step this test
    // needs.
    EXPECT_EQ(run("set step 112"), ok);
    EXPECT_EQ(run("click Form4.Command17"), ok);  // 113 shows 灵儿
    EXPECT_EQ(run("click Form4.Command4"), refused("Command4 is disabled"));
    EXPECT_EQ(run("set step 118"), ok);
    EXPECT_EQ(run("click Form4.Command17"), ok);  // 119 hides her
    EXPECT_EQ(run("click Form4.Command17"), ok);  // 120 opens the room
    EXPECT_EQ(run("click Form4.Image5"), ok);     // the drawer
    // Continue is disabled after the tutorial: show 灵儿 again by hand.
    auto& main = *driver.application().find("Form4");
    // Showing Image23 again puts it over the drawer, so the hit test refuses Image5 as covered,
    // while Image7 lies outside it.
    main.find("Image23")->visible = true;
    EXPECT_EQ(run("click Form4.Image5"), refused("covered by Image23"));
    EXPECT_EQ(run("click Form4.Image7"), ok);  // the portrait lies beside her
}

TEST_F(DriverTest, SetAssignsNumbersAndTexts)
{
    toMainWindow();
    EXPECT_EQ(run("set money 1234"), ok);
    // For a text field, everything after the field name is kept, spaces included.
    EXPECT_EQ(run("set girlName 月如 and more"), ok);
    EXPECT_EQ(run("set money lots"), refused("not a whole number: lots"));
    EXPECT_EQ(run("set fortune 3"), refused("unknown field fortune"));
    const Json state = run("dump")["state"];
    EXPECT_EQ(state["money"], 1234);
    EXPECT_EQ(state["girlName"], "月如 and more");
}

TEST_F(DriverTest, DumpListsWindowsStateMediaAndBoxes)
{
    // A name with an inner space reaches playerName unchanged.
    toMainWindow("name 李 雷");
    const Json dump = run("dump");
    // dump lists the open windows, then one object per open window, then state (only while Form4
    // is open), media and boxes.
    EXPECT_EQ(keys(dump), (std::vector<std::string>{"open", "Form4", "state", "media", "boxes"}));
    EXPECT_EQ(dump["open"], Json::array({"Form4"}));
    const Json& form = dump["Form4"];
    EXPECT_EQ(keys(form).front(), "Picture1");
    // A control's members come in a fixed order: enabled, visible, its text, an option's value,
    // any tooltip, and then the geometry.
    EXPECT_EQ(form["Command17"], Json({{"enabled", true},
                                       {"visible", true},
                                       {"caption", "继续"},
                                       {"left", 5040},
                                       {"top", 4920},
                                       {"width", 1095},
                                       {"height", 375}}));
    EXPECT_EQ(form["Option1"], Json({{"enabled", false},
                                     {"visible", true},
                                     {"caption", "是"},
                                     {"value", false},
                                     {"left", 5040},
                                     {"top", 4440},
                                     {"width", 495},
                                     {"height", 375}}));
    EXPECT_EQ(form["Image1"]["tooltip"], "挂历");
    EXPECT_EQ(form["Text1"]["text"], "请单击右方<继续>按钮来开始游戏!\r\n");
    // Timers report only whether they are enabled and their interval.
    EXPECT_EQ(form["Timer1"], Json({{"enabled", false}, {"interval", 0}}));
    const Json& state = dump["state"];
    // The state members follow the order of the game state field table.
    EXPECT_EQ(keys(state).front(), "playerName");
    EXPECT_EQ(keys(state).back(), "calendarClicks");
    EXPECT_EQ(state["playerName"], "李 雷");
    EXPECT_EQ(state["stamina"], 60);
    EXPECT_EQ(dump["media"], Json::array());
    EXPECT_EQ(dump["boxes"], Json::array());
}

// Media calls collect until a dump reports them and are then cleared, so the second dump is empty.
TEST_F(DriverTest, MediaAreReportedOnceSinceThePreviousDump)
{
    toMainWindow();
    run("click Form4.Command17");
    run("click Form4.Option2");
    run("click Form4.Command17");
    EXPECT_EQ(run("dump")["media"],
              Json::parse(R"([{"call":"mciExecute","command":"open media.mid"},
                                                    {"call":"mciExecute","command":"Play media.mid"}])"));
    EXPECT_EQ(run("dump")["media"], Json::array());
}

TEST_F(DriverTest, CancelledNameBoxGivesAnEmptyName)
{
    // The cancel is queued before the name box appears, so the player's name ends up empty.
    run("cancel");
    run("click Form1.Command1");
    run("click Form2.Command1");
    EXPECT_EQ(run("dump")["state"]["playerName"], "");
}

TEST_F(DriverTest, AfterTheLastWindowOnlyDumpAnswers)
{
    // Form1.Command2 closes the last window; after that every command except dump is refused, and
    // dump has no window or state members.
    EXPECT_EQ(run("click Form1.Command2"), ok);
    EXPECT_EQ(run("click Form1.Command1"), refused("program ended"));
    EXPECT_EQ(run("name x"), refused("program ended"));
    EXPECT_EQ(run("dump"),
              Json({{"open", Json::array()}, {"media", Json::array()}, {"boxes", Json::array()}}));
}

TEST_F(DriverTest, RunAnswersEachCommandOnOneLine)
{
    // Of the five lines, the blank one and the comment produce no output, which leaves three
    // answers; after the first click only Form2 is open, so that dump has no state.
    std::istringstream in("click Form1.Command1\n\n# comment\ndump\nbogus\n");
    std::ostringstream out;
    driver.run(in, out);
    std::istringstream lines(out.str());
    std::string line;
    std::vector<std::string> answers;
    while (std::getline(lines, line))
        answers.push_back(line);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(Json::parse(answers[0]), ok);
    EXPECT_EQ(keys(Json::parse(answers[1])),
              (std::vector<std::string>{"open", "Form2", "media", "boxes"}));
    EXPECT_EQ(Json::parse(answers[2]), refused("unknown command: bogus"));
}

TEST_F(DriverTest, TextsAreEscapedAndAlwaysValidJson)
{
    toMainWindow();
    struct Case {
        std::string typed;
        std::string parsed;
    };
    // A byte that is not valid UTF-8 becomes U+FFFD (EF BF BD) because json::line uses the replace
    // error handler.
    const Case cases[] = {
        {"quote \" and \\ back", "quote \" and \\ back"},
        {"tab\tin the middle", "tab\tin the middle"},
        {std::string("bell\x07"), std::string("bell\x07")},
        // Not UTF-8: replaced, so that the answer still parses.
        {std::string("bad \xff byte"), "bad \xEF\xBF\xBD byte"},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(run("set girlName " + c.typed), ok);
        const std::string answer = driver.execute("dump").value_or("");
        ASSERT_TRUE(Json::accept(answer)) << c.typed;
        EXPECT_EQ(Json::parse(answer)["state"]["girlName"], c.parsed);
    }
    ASSERT_EQ(run("set girlName bell\x07"), ok);
    EXPECT_NE(driver.execute("dump").value_or("").find(R"("girlName":"bell\u0007")"),
              std::string::npos);
}

TEST_F(DriverTest, SeedMakesRunsRepeat)
{
    // Two drivers with the same seed draw the same values.
    Driver other;
    // Both drivers are seeded before the clicks that open the main window, so the draws that
    // follow must match.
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
