// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/girls.hpp"

#include "core/calendar.hpp"

#include <array>

namespace kite {

namespace {

// The order fixes the indices 1 to 5 that girlByIndex uses; portrait is a member pointer, applied
// to a MainWindow as w.*portrait.
const std::array<Girl, 5> girls = {{
    {T("girl.linger", "灵儿"), &MainWindow::Image23},
    {T("girl.li", "丽"), &MainWindow::Image19},
    {T("girl.yueru", "月如"), &MainWindow::Image22},
    {T("girl.pei", "佩"), &MainWindow::Image21},
    {T("girl.xiaomei", "小美"), &MainWindow::Image20},
}};

}  // namespace

const Girl* girlByIndex(int index)
{
    // Index 1 maps to girls[0], 灵儿; 0, 6 and negative numbers give nullptr.
    if (index < 1 || index > static_cast<int>(girls.size()))
        return nullptr;
    return &girls[static_cast<std::size_t>(index - 1)];
}

const Girl* girlNamed(std::string_view name)
{
    // Compares with the source (Chinese) name, which is the form setSceneGirl stores in girlName.
    for (const Girl& girl : girls)
        if (girl.name.source == name)
            return &girl;
    return nullptr;
}

bool setSceneGirl(MainWindow& w, int index)
{
    const Girl* girl = girlByIndex(index);
    if (!girl)
        return false;
    w.state.girlName = girl->name.source;
    return true;
}

void pickEventGirl(MainWindow& w)
{
    // randomGirl keeps the draw even when it falls outside 1 to 5; in that case no portrait is
    // shown and girlName keeps its old value.
    w.state.randomGirl = w.draw(5, 1);
    if (setSceneGirl(w, w.state.randomGirl))
        MainWindow::show(w.*girlByIndex(w.state.randomGirl)->portrait);
}

void endGirlEvent(MainWindow& w)
{
    // The day is added before refreshDate, so the rollover and the label both include it.
    ++w.state.day;
    MainWindow::hide(w.portraits());
    MainWindow::disable(w.Command17);
    MainWindow::enable(w.Picture1);
    MainWindow::enable(w.outingButtons());
    refreshDate(w);
}

// The same steps as the string_view overload, but the farewell is a catalogue template.
void partAfterFirstMeeting(MainWindow& w, const Template& farewell, Control& portrait, int metScore)
{
    w.say(farewell);
    MainWindow::hide(portrait);
    w.state.girlsMet += metScore;
    MainWindow::disable(w.Command17);
    MainWindow::enable(w.Command1);
}

}  // namespace kite
