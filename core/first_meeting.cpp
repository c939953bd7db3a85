// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/first_meeting.hpp"

#include "core/main_window.hpp"

namespace kite {

// Adds metScore to girlsMet without a cap; goHome opens the visits and calls once girlsMet reaches
// 5, so several meetings add up to it.
void partAfterFirstMeeting(MainWindow& w, std::string_view farewell, Control& portrait,
                           int metScore)
{
    w.say(farewell);
    MainWindow::hide(portrait);
    w.state.girlsMet += metScore;
    MainWindow::disable(w.Command17);
    MainWindow::enable(w.Command1);
}

}  // namespace kite
