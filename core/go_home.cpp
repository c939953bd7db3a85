// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/go_home.hpp"

#include "core/main_window.hpp"

namespace kite {

namespace {

bool schoolYearsOver(const GameState& s)
{
    return (s.year == 2002 && s.month > 6) || s.year > 2002;
}

void goHome(MainWindow& w)
{
    GameState& s = w.state;
    s.homeDraw = w.draw(15, 1);
    MainWindow::hide(w.Image8);
    MainWindow::hide(w.Image10);
    MainWindow::hide(w.Image18);
    MainWindow::hide(w.Image11);
    MainWindow::disable(w.Command1);
    for (Control* course :
         {&w.Command6, &w.Command7, &w.Command8, &w.Command9, &w.Command10, &w.Command5, &w.Frame1})
        MainWindow::disable(*course);
    // Checked only here, on the way home: time may run past June 2002 at
    // school, at work or on the road.
    if (schoolYearsOver(s)) {
        w.handlers().homecoming.endSchoolYears(w);
        return;
    }
    if (s.homeDraw == 10 && s.girlsMet >= 5) {
        w.handlers().homecoming.startDoorbellVisit(w);
        return;
    }
    if (s.homeDraw == 5 && s.girlsMet >= 5) {
        w.handlers().homecoming.startIncomingCall(w);
        return;
    }
    MainWindow::enable(w.Command11);
    MainWindow::enable(w.outingButtons());
    w.say(T("go_home.go_home", "终于回到家了,打算做什么呢?"));
}

}  // namespace

void addGoHome(MainWindowHandlers& handlers)
{
    handlers.clicks.emplace("Command1", goHome);
}

}  // namespace kite
