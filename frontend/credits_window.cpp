// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/credits_window.hpp"

#include <array>

namespace kite {

namespace {

using K = ControlKind;

// Each line is the whole text of the credit box; the leading and inner
// spaces place the words on the box's two lines.
constexpr std::array<Template, 8> creditLines = {
    T("credits.maker", "          制作:                方卓然 (orb)"),
    T("credits.studio", "        云杉工坊               Spruce Works"),
    T("credits.email", "    orb@example.org"),
    T("credits.site", "  kite3.example.org"),
    T("credits.date", "       2000.03.10/p"),
    T("credits.thanks", "      感谢你的支持!           Thank you play!"),
    T("credits.feedback", "   最后请在结束游戏后,    填一下游戏附带的回馈表!"),
    T("credits.the_end", "         THE END"),
};

// The credit box rises this far per tick, is replaced above `nextLineAbove`
// and starts again from `lineStart`; the last line stops above `endAbove`.
constexpr int riseStep = 5;
constexpr int nextLineAbove = 3000;
constexpr int lineStart = 4300;
constexpr int endAbove = 3720;

}  // namespace

CreditsWindow::CreditsWindow(Application& app)
    : Form(app, "Form6", "纸鸢时光3.0", 5895, 4515),
      Picture6(*this, K::PictureBox, "Picture6", Rect{-6000, 0, 11910, 450}),
      Picture5(*this, K::PictureBox, "Picture5", Rect{-6000, 360, 11910, 1275}),
      Picture2(*this, K::PictureBox, "Picture2", Rect{-6000, 1560, 11910, 720}),
      Picture1(*this, K::PictureBox, "Picture1", Rect{-6000, 2280, 11910, 1185}),
      Picture3(*this, K::PictureBox, "Picture3", Rect{5025, 1620, 480, 495}),
      Picture4(*this, K::PictureBox, "Picture4", Rect{5040, 1620, 480, 495}),
      Text3(*this, K::TextBox, "Text3", Rect{1920, 3960, 2295, 495}),
      Text1(*this, K::TextBox, "Text1", Rect{480, 4200, 5055, 375}),
      Timer1(*this, K::Timer, "Timer1"),
      Timer2(*this, K::Timer, "Timer2"),
      Timer3(*this, K::Timer, "Timer3"),
      Timer4(*this, K::Timer, "Timer4"),
      Timer5(*this, K::Timer, "Timer5"),
      Timer6(*this, K::Timer, "Timer6")
{
    for (Control* picture : {&Picture6, &Picture5, &Picture2, &Picture1, &Picture3, &Picture4}) {
        picture->picture = picture->name;
        picture->border = false;  // the landscape runs edge to edge; the figure is cut out
    }
    // For screen readers: the landscape's bands and the walking figure.
    setCaption(*this, T("window.title", "纸鸢时光3.0"));
    setDescription(Picture1, T("credits.flowers", "片尾:开着黄花的草丛"));
    setDescription(Picture2, T("credits.meadow", "片尾:草地"));
    setDescription(Picture3, T("credits.hero_walks", "主角在走路"));
    setDescription(Picture4, T("credits.hero_walks", "主角在走路"));
    setDescription(Picture5, T("credits.hills", "片尾:青山和灌木"));
    setDescription(Picture6, T("credits.sky", "片尾:蓝天白云"));
    // The credit lines are laid out with runs of spaces for an even-width font.
    Text3.font = "Noto Sans Mono CJK SC";
    // The second pose appears with the first tick of the walk.
    Picture4.visible = false;
    setText(Text3, T("credits.about", "        关于游戏"));
    setText(Text1, T("credits.copyright", "版权所有 (C) 2000 云杉工坊 Spruce Works"));
    // The window's parts, for a view that arranges them on a small screen:
    // the landscape with the walking hero, and the credits to read under it.
    for (Control* picture : {&Picture6, &Picture5, &Picture2, &Picture1, &Picture3, &Picture4})
        picture->region = ControlRegion::Scene;
    for (Control* text : {&Text3, &Text1})
        text->region = ControlRegion::Panel;
    Timer1.setInterval(100);
    for (Control* timer : {&Timer2, &Timer3, &Timer4, &Timer5, &Timer6})
        timer->setInterval(10);
}

void CreditsWindow::load()
{
    Timer1.setTimerEnabled(true);
}

void CreditsWindow::tick(Control& timer)
{
    if (&timer == &Timer1)
        walk();
    else if (&timer == &Timer2)
        scroll(Picture1, 80);
    else if (&timer == &Timer3)
        scroll(Picture2, 30);
    else if (&timer == &Timer4)
        scroll(Picture5, 5);
    else if (&timer == &Timer5)
        scroll(Picture6, 20);
    else if (&timer == &Timer6)
        rollCredits();
}

void CreditsWindow::rollCredits()
{
    Text3.rect.top -= riseStep;
    const auto count = static_cast<std::size_t>(creditCount);
    if (Text3.rect.top < nextLineAbove && creditCount >= 0 && count < creditLines.size())
        showCreditLine(creditLines[count]);
    else if (Text3.rect.top < endAbove && count >= creditLines.size())
        Timer6.setTimerEnabled(false);
}

void CreditsWindow::showCreditLine(const Template& line)
{
    setText(Text3, line);
    Text3.rect.top = lineStart;
    ++creditCount;
    restartScroll();
}

void CreditsWindow::restartScroll()
{
    Timer6.setTimerEnabled(false);
    Timer6.setTimerEnabled(true);
}

void CreditsWindow::scroll(Control& strip, int step)
{
    strip.rect.left += step;
    if (strip.rect.left > 0)
        strip.rect.left = -landscapeRepeat;
}

void CreditsWindow::walk()
{
    if (blinkState == 0) {
        Picture4.visible = true;
        Timer1.setTimerEnabled(false);
        blinkState = 1;
    } else if (blinkState == 1) {
        Picture4.visible = false;
        Timer1.setTimerEnabled(false);
        blinkState = 0;
    }
    Timer1.setTimerEnabled(true);
}

}  // namespace kite
