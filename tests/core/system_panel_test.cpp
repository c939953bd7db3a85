// SPDX-License-Identifier: GPL-3.0-or-later
// The music and about buttons, as the player finds them in the room.

#include "tests/support/room_fixture.hpp"

#include <regex>

namespace kite::testing {
namespace {

class SystemPanel : public RoomFixture {};

TEST_F(SystemPanel, TheMusicButtonAlternatesOverTwoPresses)
{
    scripted.media.calls.clear();
    ASSERT_EQ(w().Command13.text, "音乐关");

    click(w().Command13);
    EXPECT_EQ(w().Command13.text, "音乐开");
    EXPECT_EQ(state().musicToggle, 1);
    EXPECT_EQ(scripted.media.calls, (std::vector<MediaCall>{{"mciExecute", "close media.mid"}}));
    scripted.media.calls.clear();

    click(w().Command13);
    EXPECT_EQ(w().Command13.text, "音乐关");
    EXPECT_EQ(state().musicToggle, 0);
    EXPECT_EQ(scripted.media.calls, (std::vector<MediaCall>{{"mciExecute", "open media.mid"},
                                                            {"mciExecute", "Play media.mid"}}));
    // And so on: the third press closes again.
    click(w().Command13);
    EXPECT_EQ(w().Command13.text, "音乐开");
    EXPECT_EQ(mediaCommands().back(), "close media.mid");
}

TEST_F(SystemPanel, TheAboutTextHasFourLinesAndChangesNothingElse)
{
    const GameState before = state();
    click(w().Command12);
    const std::string& text = w().Text1.text;
    ASSERT_EQ(text.rfind("\r\n\r\n网址:", 0), 0u) << text;
    const std::size_t mailLine = text.find("\r\n电子邮件:", 4);
    ASSERT_NE(mailLine, std::string::npos) << text;
    const std::string web = text.substr(4, mailLine - 4);
    const std::string mail = text.substr(mailLine + 2);
    EXPECT_EQ(web.find('\r'), std::string::npos);
    EXPECT_EQ(mail.find_first_of("\r\n"), std::string::npos) << "no line after the fourth";

    // Web address, three blanks, messenger label and number.
    EXPECT_TRUE(std::regex_match(web, std::regex("网址:\\S+   \\S+:[0-9]+"))) << web;
    // Two addresses joined by "  或  ".
    std::smatch m;
    ASSERT_TRUE(std::regex_match(mail, m, std::regex("电子邮件:(\\S+@\\S+)  或  (\\S+@\\S+)")))
        << mail;
    // The project's own placeholder domain, never somebody's real contact.
    const std::string site = web.substr(web.find(':') + 1, web.find("   ") - web.find(':') - 1);
    for (const std::string& address : {site, m[1].str(), m[2].str()})
        EXPECT_TRUE(address.ends_with("example.org")) << address;
    expectSameState(before, state());
}

TEST_F(SystemPanel, TheAboutTextInterruptsAScene)
{
    state().step = 99;  // as if the tutorial were about to play again
    MainWindow::enable(w().Command17);
    click(w().Command12);
    EXPECT_EQ(w().Text1.text.rfind("\r\n\r\n网址:", 0), 0u);
    EXPECT_EQ(state().step, 99);
    pressContinue();
    EXPECT_EQ(w().Text1.text, "现在的位置是主角的家,在这里你可以用鼠标选取你想调查的物件!");
}

}  // namespace
}  // namespace kite::testing
