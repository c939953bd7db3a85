// SPDX-License-Identifier: GPL-3.0-or-later
// After the ending text: the main window gives way to the ending animation
// window, and that one to the credits.

#include "frontend/credits_window.hpp"
#include "tests/romance/confession_fixture.hpp"

#include <string>
#include <vector>

namespace kite::testing {
namespace {

// Records the order in which windows come and go.
class WindowLog : public RecordingHost {
public:
    void windowShown(Form& form) override { events.push_back("shown " + form.name); }
    void windowClosed(Form& form) override { events.push_back("closed " + form.name); }
    std::vector<std::string> events;
};

TEST(LeavingTheGame, ShowsTheEndingWindowBeforeClosingTheMainWindow)
{
    ScriptedPlatform scripted;
    WindowLog log;
    Platform platform{scripted.random, scripted.inputBox, scripted.media, log};
    scripted.inputBox.answer("小明");
    Application app{platform, makeWindow};
    app.start("Form4");
    auto* main = dynamic_cast<MainWindow*>(app.find("Form4"));
    ASSERT_NE(main, nullptr);
    // As an ending text leaves it: the next Continue plays step 960.
    main->state.step = 959;
    MainWindow::enable(main->Command17);
    log.events.clear();

    app.click(*main, main->Command17);
    EXPECT_EQ(log.events, (std::vector<std::string>{"shown Form5", "closed Form4"}));
    EXPECT_EQ(app.find("Form4"), nullptr);
    EXPECT_NE(app.find("Form5"), nullptr);
    EXPECT_FALSE(app.ended());
}

class EndOfTheGame : public ConfessionFixture {};

TEST_F(EndOfTheGame, EndingWindowLeadsToTheCredits)
{
    confess(500, 0, 5);
    pressContinue(10);  // the refusal, 940 to 949
    pressContinue();    // the ending text
    EXPECT_EQ(w().Text1.text, "就这样,小明实在条件太差,至今也没有女孩喜欢他,终身过着单身生活...");
    pressContinue();  // 960: the main window is gone from here on
    window = nullptr;

    Form* ending = app.find("Form5");
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->caption, "片尾动画");
    Control* finish = ending->find("Command6");
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->text, "结束");
    ASSERT_EQ(whyNotClickable(*ending, *finish), "");
    app.click(*ending, *finish);

    EXPECT_EQ(app.find("Form5"), nullptr);
    ASSERT_EQ(app.openWindows().size(), 1U);
    EXPECT_NE(dynamic_cast<CreditsWindow*>(app.find("Form6")), nullptr);
    EXPECT_FALSE(app.ended());
}

}  // namespace
}  // namespace kite::testing
