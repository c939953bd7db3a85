// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar.hpp"

#include "core/main_window.hpp"

namespace kite {

void showDateLabel(MainWindow& w)
{
    w.time.text =
        num(w.state.year) + " 年 " + num(w.state.month) + " 月 " + num(w.state.day) + " 日";
}

void refreshDate(MainWindow& w)
{
    GameState& s = w.state;
    if (s.day > 30) {
        ++s.month;
        s.day = 1;
    }
    if (s.month > 12) {
        ++s.year;
        s.month = 1;
    }
    showDateLabel(w);
}

void advanceDays(MainWindow& w, int days)
{
    w.state.day += days;
    refreshDate(w);
}

}  // namespace kite
