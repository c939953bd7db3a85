// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/disc_player_window.hpp"

#include "platform/application.hpp"

#include <string>

namespace kite {

namespace {

using K = ControlKind;
using Kind = DiscPlayerWindow::Kind;

// Chooses this window's rectangle by kind: the opening layout for Kind::Opening, the ending layout
// for the other kind.
Rect at(Kind kind, Rect opening, Rect ending)
{
    return kind == Kind::Opening ? opening : ending;
}

// The window style that makes the video a child of the playing window.
constexpr long long childWindowStyle = 1073741824;

}  // namespace

// Both kinds share one set of controls. Only the form name, caption and size differ: 409×254 or
// 419×253 pixels, turned into twips. Some control rectangles differ too. The five drive buttons
// get Frame1 as their container, and their rectangles are the same in both kinds, while the frame
// itself sits at a different place in each.
DiscPlayerWindow::DiscPlayerWindow(Application& app, Kind kind)
    : Form(app, kind == Kind::Opening ? "Form3" : "Form5",
           kind == Kind::Opening ? "片头动画" : "片尾动画",
           (kind == Kind::Opening ? 409 : 419) * twipsPerPixel,
           (kind == Kind::Opening ? 254 : 253) * twipsPerPixel),
      kind(kind),
      Frame1(*this, K::Frame, "Frame1", at(kind, pixels(319, 8, 78, 178), pixels(327, 2, 78, 178))),
      Command5(*this, K::Button, "Command5", pixels(11, 17, 54, 24), &Frame1),
      Command1(*this, K::Button, "Command1", pixels(11, 48, 54, 24), &Frame1),
      Command2(*this, K::Button, "Command2", pixels(11, 80, 54, 24), &Frame1),
      Command3(*this, K::Button, "Command3", pixels(11, 112, 54, 24), &Frame1),
      Command4(*this, K::Button, "Command4", pixels(11, 143, 54, 24), &Frame1),
      Command6(*this, K::Button, "Command6",
               at(kind, pixels(327, 194, 62, 20), pixels(333, 187, 62, 20))),
      Label3(*this, K::Label, "Label3", at(kind, pixels(32, 64, 257, 73), pixels(40, 72, 249, 65))),
      Label2(*this, K::Label, "Label2",
             at(kind, pixels(13, 207, 219, 13), pixels(9, 206, 235, 13))),
      Label1(*this, K::Label, "Label1", at(kind, pixels(10, 224, 395, 26), pixels(5, 224, 411, 26)))
{
    const bool opening = kind == Kind::Opening;
    setCaption(*this,
               opening ? T("disc.opening.title", "片头动画") : T("disc.ending.title", "片尾动画"));
    setText(Frame1, T("disc.drives", "光驱盘付"));
    setText(Command5, T("disc.drive_e", "E盘"));
    setText(Command1, T("disc.drive_f", "F盘"));
    setText(Command2, T("disc.drive_g", "G盘"));
    setText(Command3, T("disc.drive_h", "H盘"));
    setText(Command4, T("disc.drive_i", "I盘"));
    // The last button reads "返回" (back) on the opening window and "结束" (end) on the ending one;
    // click() sends it to a different window for each.
    setText(Command6, opening ? T("disc.opening.back", "返回") : T("disc.ending.end", "结束"));
    setText(
        Label3,
        opening
            ? T("disc.opening.insert",
                "请将游戏附带的光盘放入光驱,然后在右方\"光驱盘付\"中单击光驱所在的盘符来播放片头动画."
                "若没有光盘,请单击\"返回\"跳过片头,再单击\"开始游戏\"开始游戏.")
            : T("disc.ending.insert",
                "请将游戏附带的光盘放入光驱,然后在右方\"光驱盘付\"中单击光驱所在的盘符来播放片尾动画."
                "若没有光盘,请单击\"结束\"跳过片尾动画."));
    setText(Label2, opening ? T("disc.opening.stop_key", "片头播放中可以按<F3>功能键强制退出!")
                            : T("disc.ending.stop_key", "片尾动画播放中可以按<F3>功能键强制退出!"));
    setText(Label1,
            T("disc.copyright", "光盘中的动画和图像属于其版权所有者,仅供本游戏的玩家欣赏."));
    // What to do and the notes under it; the drives and the way out.
    for (Control* c : {&Label3, &Label2, &Label1})
        c->region = ControlRegion::Panel;
    // Frame1 stands in the Commands region for the five drive buttons it holds.
    for (Control* c : {&Frame1, &Command6})
        c->region = ControlRegion::Commands;
}

// Sends four media commands in order: open, break, play, close. The open names the video by drive
// letter and kind. For Ending and 'g' it reads "open g:\program\avi\xtsele12.avi type AVIVideo
// alias Animation parent  <handle> style  <childWindowStyle>". The result of each command is not
// looked at.
void DiscPlayerWindow::playFrom(char driveLetter)
{
    const std::string file = kind == Kind::Opening ? "11" : "12";
    // This window's native handle becomes the video's parent, so the video plays inside it.
    const long long handle = app().platform.host.nativeHandle(*this);
    Media& media = app().platform.media;
    media.mciSendStringA(std::string("open ") + driveLetter + ":\\program\\avi\\xtsele" + file +
                         ".avi type AVIVideo alias Animation parent  " + std::to_string(handle) +
                         " style  " + std::to_string(childWindowStyle));
    media.mciSendStringA("break animation on 114");
    // "wait" makes the play block until the video ends or is broken off. That is why the break
    // command has to be set up before it, and why close comes only after it.
    media.mciSendStringA("play Animation wait");
    media.mciSendStringA("close Animation");
}

// Each drive button plays from its own letter: Command5 through Command4 map to E through I.
void DiscPlayerWindow::click(Control& control)
{
    if (&control == &Command5)
        playFrom('e');
    else if (&control == &Command1)
        playFrom('f');
    else if (&control == &Command2)
        playFrom('g');
    else if (&control == &Command3)
        playFrom('h');
    else if (&control == &Command4)
        playFrom('i');
    else if (&control == &Command6) {
        // This window closes first, then the next one is shown. After the opening that is Form2,
        // the title. After the ending it is Form6, the credits.
        app().close(*this);
        app().show(kind == Kind::Opening ? "Form2" : "Form6");
    }
}

}  // namespace kite
