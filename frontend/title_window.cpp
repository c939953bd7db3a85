// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/title_window.hpp"

#include "platform/application.hpp"

#include "platform/version.hpp"

#include <string>

namespace kite {

namespace {

using K = ControlKind;

// The story is a single catalogue template; its paragraphs are split by "\r\n" and indented with
// four spaces.
constexpr Template story = T(
    "title.story",
    "    \"灵儿\"是你从小到大一起长大的邻居,她长的可爱,漂亮,又聪明温柔,早已是你心目中的喜欢的女孩,"
    "但\"灵儿\"好像只把你当作普通朋友,巧的是你和她一起读完了中学又一同考入了市重点高中...\r\n"
    "    \"和灵儿分在一个班,高兴的话也说不出来了,不知道灵儿她对我...不管怎样,在这三年里一定要努力啊!\"\r\n"
    "    (\"情节是老套了一点,没办法,实在没有时间去写一部小说,这个游戏只是我的一个练习作品,"
    "以后一定会拿出更成熟的作品来,还请各位玩友多多包涵!\")\r\n"
    "    好了,请开始吧...\r\n");

}  // namespace

// The form is 476×251 pixels, turned into twips; its controls are placed in pixels.
TitleWindow::TitleWindow(Application& app)
    : Form(app, "Form2", "纸鸢时光3.0", 476 * twipsPerPixel, 251 * twipsPerPixel),
      Picture1(*this, K::PictureBox, "Picture1", pixels(16, 8, 358, 97)),
      Label1(*this, K::Label, "Label1", pixels(392, 96, 25, 17)),
      Text1(*this, K::TextBox, "Text1", pixels(8, 120, 361, 121)),
      Command3(*this, K::Button, "Command3", pixels(384, 152, 81, 25)),
      Command1(*this, K::Button, "Command1", pixels(384, 184, 81, 25)),
      Command2(*this, K::Button, "Command2", pixels(384, 216, 81, 25))
{
    // The main window's title bar says the same: a screen reader tells them
    // apart by this.
    setCaption(*this, T("window.title", "纸鸢时光3.0"));
    // The form gets its own description, on top of its caption, which the credits window shares.
    setDescription(*this, T("title.description", "标题画面"));
    Picture1.picture = "Picture1";
    setDescription(Picture1, T("title.picture", "纸鸢时光3.0 标题画面"));
    // The version is shown verbatim, so no translation can change it.
    setVerbatimText(Label1, version);
    setText(Text1, story);
    setText(Command3, T("title.opening_video", "片头动画"));
    setText(Command1, T("title.start_game", "开始游戏"));
    setText(Command2, T("title.back", "返回"));
    // The title picture with the version, the story, the buttons.
    for (Control* c : {&Picture1, &Label1})
        c->region = ControlRegion::Scene;
    Text1.region = ControlRegion::Panel;
    for (Control* c : {&Command3, &Command1, &Command2})
        c->region = ControlRegion::Commands;
}

// Every button shows the next window before closing this one. Command1 leads to Form4, Command2
// back to Form1, the startup letter, and Command3 to Form3, the opening video.
void TitleWindow::click(Control& control)
{
    if (&control == &Command1) {
        // The name prompt of the main window opens while this still shows.
        setText(Command1, T("title.please_wait", "请等待..."));
        // Form4 is not one of the names makeFrontendWindow builds; it is the main window that the
        // "please wait" text covers for.
        app().show("Form4");
        app().close(*this);
    } else if (&control == &Command2) {
        app().show("Form1");
        app().close(*this);
    } else if (&control == &Command3) {
        app().show("Form3");
        app().close(*this);
    }
}

}  // namespace kite
