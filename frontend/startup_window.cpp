// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/startup_window.hpp"

#include "platform/application.hpp"

#include "platform/version.hpp"

#include <string>

namespace kite {

namespace {

using K = ControlKind;

// The letter is a single catalogue template. Its paragraphs are split by "\r\n", and each opens
// with four spaces for an indent.
constexpr Template letter = T(
    "startup.letter",
    "    你好!感谢你下载<<纸鸢时光3.X>>!\r\n"
    "    这部游戏是我用业余时间闲着无聊时制作的,在写了<<纸鸢时光>>1.0,2.0测试版后得到了许多网友们的支持,"
    "终于决定再写这部<<纸鸢时光3.0>>.尽可能写的更好一些,还望各位玩友在玩过后给我提出建议和意见.\r\n"
    "    游戏是我个人制作,时间和精力上实在达不够,所以游戏写的并不是非常令人满意,"
    "不过我还是会继续努力,希望能写出更好的游戏,并希望大家能继续支持我!这也是对我最大的鼓励,谢谢!\r\n"
    "    其他问题可参照\"游戏说明.txt\"文件的内容!\r\n"
    "    欢迎你随时到我的网站了解最新情况,并及时下载最新\"游戏升级补丁\"和\"特别插件\"!\r\n"
    "    kite3.example.org\r\n");

}  // namespace

// The form is 413×241 pixels, turned into twips. Every control rectangle is also given in pixels.
StartupWindow::StartupWindow(Application& app)
    : Form(app, "Form1", "作者的话", 413 * twipsPerPixel, 241 * twipsPerPixel),
      Picture1(*this, K::PictureBox, "Picture1", pixels(10, 16, 104, 112)),
      Text1(*this, K::TextBox, "Text1", pixels(128, 16, 273, 177)),
      Label1(*this, K::Label, "Label1", pixels(8, 144, 105, 17)),
      Label5(*this, K::Label, "Label5", pixels(8, 160, 105, 17)),
      Label2(*this, K::Label, "Label2", pixels(8, 176, 113, 17)),
      Label4(*this, K::Label, "Label4", pixels(8, 192, 105, 17)),
      Label3(*this, K::Label, "Label3", pixels(8, 216, 49, 17)),
      Command1(*this, K::Button, "Command1", pixels(152, 208, 81, 25)),
      Command2(*this, K::Button, "Command2", pixels(296, 208, 81, 25))
{
    // The picture is named after its control, as the other windows do.
    Picture1.picture = "Picture1";
    setCaption(*this, T("startup.title", "作者的话"));
    setDescription(Picture1, T("startup.author_picture", "作者在电脑前"));
    setText(Text1, letter);
    setText(Label1, T("startup.author", "作者:方卓然(orb)"));
    // The site and mail address are set as plain text, not catalogue templates, so they have no
    // key a translation could replace.
    setVerbatimText(Label5, "kite3.example.org");
    setVerbatimText(Label2, "orb@example.org");
    setText(Label4, T("startup.messenger", "即时通讯:00000000"));
    // The catalogue text holds a {version} slot, which is filled verbatim with the build's version
    // string.
    setText(Label3, T("startup.version", "Ver:{version}"), {verbatim("version", version)});
    setText(Command1, T("startup.start", "开始"));
    setText(Command2, T("startup.quit", "退出"));
    // The author's picture and card, the letter, the two buttons: the parts
    // a small screen arranges one under the other.
    for (Control* c : {&Picture1, &Label1, &Label5, &Label2, &Label4, &Label3})
        c->region = ControlRegion::Scene;
    Text1.region = ControlRegion::Panel;
    for (Control* c : {&Command1, &Command2})
        c->region = ControlRegion::Commands;
}

// Command1 shows Form2, the title window, before this one closes, so some window is open at every
// moment.
void StartupWindow::click(Control& control)
{
    if (&control == &Command1) {
        app().show("Form2");
        app().close(*this);
    } else if (&control == &Command2) {
        // Quit only closes this window and opens no other.
        app().close(*this);
    }
}

}  // namespace kite
