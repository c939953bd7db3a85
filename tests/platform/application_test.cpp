// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/title_window.hpp"
#include "game/windows.hpp"
#include "platform/application.hpp"
#include "platform/hit_test.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

namespace kite {
namespace {

// Each test gets a new ScriptedPlatform and Application. SetUp starts the game at the design's
// first window, so every TEST_F begins with that one window open and nothing clicked.
class WindowFlowTest : public ::testing::Test {
protected:
    void SetUp() override { app.start(gameDesign().firstWindow); }

    // Returns the names of the open windows in the order openWindows() gives them, so a test can
    // compare every open window at once with one vector.
    std::vector<std::string> open() const
    {
        std::vector<std::string> names;
        for (Form* f : app.openWindows())
            names.push_back(f->name);
        return names;
    }
    // Clicks the way a player would. The form must be open, the control must exist, and
    // whyNotClickable must give an empty reason. A failed ASSERT returns only from this helper:
    // the test goes on but is already marked failed.
    void click(const char* form, const char* control)
    {
        Form* f = app.find(form);
        ASSERT_NE(f, nullptr) << form << " is not open";
        Control* c = f->find(control);
        ASSERT_NE(c, nullptr);
        ASSERT_EQ(whyNotClickable(*f, *c), "");
        app.click(*f, *c);
    }

    ScriptedPlatform scripted;
    // Declared after scripted, so scripted is built before app reads scripted.platform. Members
    // are constructed in the order they are declared.
    Application app{scripted.platform, makeWindow};
};

TEST_F(WindowFlowTest, StartsWithTheAuthorsWords)
{
    EXPECT_EQ(open(), std::vector<std::string>{"Form1"});
    EXPECT_EQ(app.find("Form1")->caption, "作者的话");
    EXPECT_FALSE(app.ended());
}

TEST_F(WindowFlowTest, QuitEndsWithoutAnotherWindow)
{
    // Command2 on the first window ends the program and leaves no window open.
    click("Form1", "Command2");
    EXPECT_TRUE(open().empty());
    EXPECT_TRUE(app.ended());
}

TEST_F(WindowFlowTest, BackFromTheTitleReturnsToTheStartAndOnAgain)
{
    click("Form1", "Command1");
    EXPECT_EQ(open(), std::vector<std::string>{"Form2"});
    click("Form2", "Command2");
    EXPECT_EQ(open(), std::vector<std::string>{"Form1"});
    click("Form1", "Command1");
    EXPECT_EQ(open(), std::vector<std::string>{"Form2"});
    // A window shown again starts from its design state.
    EXPECT_EQ(app.find("Form2")->find("Command1")->text, "开始游戏");
}

// Records what the screen showed while the name box was open.
class WitnessInputBox : public InputBox {
public:
    // Holds a reference to the pointer, not the pointer itself. The Application must be given this
    // box in its Platform before it exists, so the test fills in the pointer after building it.
    explicit WitnessInputBox(Application*& app) : app_(app) {}
    std::string ask(std::string_view, std::string_view, std::string_view) override
    {
        // Read inside ask, so both fields record the state in the middle of the click rather than
        // after it.
        if (Form* title = app_->find("Form2"))
            titleCaption = title->find("Command1")->text;
        openWhileAsking = app_->openWindows().size();
        return "李雷";
    }
    std::string titleCaption;
    std::size_t openWhileAsking = 0;

private:
    Application*& app_;
};

// The windows coming and going, told as moments in the order they happen.
TEST(WindowMoments, EveryWindowShownOrClosedIsToldOnce)
{
    ScriptedPlatform scripted;
    Application app{scripted.platform, makeWindow};
    std::vector<std::string> told;
    const auto listening = app.moments.connect([&](const Moment& m) {
        // Only opened and closed moments are recorded. Any other kind of moment is ignored.
        if (m.kind == MomentKind::WindowOpened)
            told.push_back("opened " + m.window);
        if (m.kind == MomentKind::WindowClosed)
            told.push_back("closed " + m.window);
    });
    app.start(gameDesign().firstWindow);
    app.click(*app.find("Form1"), *app.find("Form1")->find("Command1"));
    app.click(*app.find("Form2"), *app.find("Form2")->find("Command2"));
    // Shown again: an open window is not opened twice.
    EXPECT_EQ(app.show("Form1"), app.find("Form1"));
    app.closeBox(*app.find("Form1"));
    // Traced: start opens Form1, and Command1 opens Form2 and closes Form1. Command2 opens Form1
    // and closes Form2. show on the already open Form1 adds nothing, and closeBox closes Form1.
    EXPECT_EQ(told, (std::vector<std::string>{"opened Form1", "opened Form2", "closed Form1",
                                              "opened Form1", "closed Form2", "closed Form1"}));
}

TEST(TitleWindowTest, NameBoxOpensWhileTheTitleShowsPleaseWait)
{
    ScriptedPlatform scripted;
    Application* appPointer = nullptr;
    WitnessInputBox box(appPointer);
    // The Platform is built from the scripted random, media and host, with the witness in place of
    // the input box.
    Platform platform{scripted.random, box, scripted.media, scripted.host};
    Application app(platform, makeWindow);
    appPointer = &app;
    // Starts at the title window directly, without the first window.
    app.start("Form2");
    Form& title = *app.find("Form2");
    app.click(title, *title.find("Command1"));
    EXPECT_EQ(box.titleCaption, "请等待...");
    // Two windows were open while the name was being asked. Once the click returns, only Form4
    // remains.
    EXPECT_EQ(box.openWhileAsking, 2u);
    ASSERT_EQ(app.openWindows().size(), 1u);
    EXPECT_EQ(app.openWindows()[0]->name, "Form4");
}

TEST_F(WindowFlowTest, ClosingTheMainWindowEndsTheProgram)
{
    click("Form1", "Command1");
    click("Form2", "Command1");
    ASSERT_EQ(open(), std::vector<std::string>{"Form4"});
    // Closing Form4 with its close box ends the program. Its Command buttons are not used here.
    app.closeBox(*app.find("Form4"));
    EXPECT_TRUE(app.ended());
}

TEST_F(WindowFlowTest, OpeningAnimationWindowLeadsBackToTheTitle)
{
    click("Form1", "Command1");
    click("Form2", "Command3");
    EXPECT_EQ(open(), std::vector<std::string>{"Form3"});
    click("Form3", "Command6");
    EXPECT_EQ(open(), std::vector<std::string>{"Form2"});
    EXPECT_FALSE(app.ended());
}

TEST_F(WindowFlowTest, DriveButtonSendsTheVideoCommands)
{
    click("Form1", "Command1");
    click("Form2", "Command3");
    click("Form3", "Command1");
    // The whole run of media calls is checked, in order: exactly four commands sent through
    // mciSendStringA.
    ASSERT_EQ(scripted.media.calls.size(), 4u);
    EXPECT_EQ(
        scripted.media.calls[0],
        (MediaCall{
            "mciSendStringA",
            "open f:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation parent  4242 style  1073741824"}));
    EXPECT_EQ(scripted.media.calls[1].command, "break animation on 114");
    EXPECT_EQ(scripted.media.calls[2].command, "play Animation wait");
    EXPECT_EQ(scripted.media.calls[3].command, "close Animation");
}

TEST_F(WindowFlowTest, OptionClickSelectsOnlyThatOption)
{
    click("Form1", "Command1");
    click("Form2", "Command1");
    Form& main = *app.find("Form4");
    Control& yes = *main.find("Option1");
    Control& no = *main.find("Option2");
    // The options are enabled by hand before clicking. app.click is called directly, so the
    // helper's whyNotClickable check is not applied.
    yes.enabled = no.enabled = true;
    app.click(main, yes);
    EXPECT_TRUE(yes.value);
    app.click(main, no);
    EXPECT_FALSE(yes.value);
    EXPECT_TRUE(no.value);
}

}  // namespace
}  // namespace kite
