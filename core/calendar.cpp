// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/calendar.hpp"

#include "core/main_window.hpp"

#include <array>
#include <cstddef>

namespace kite {

namespace {

// Months are catalogue terms, so a language can give them names; month n sits at index n - 1.
constexpr std::array<Template, 12> months = {
    T("month.1", "1"), T("month.2", "2"),   T("month.3", "3"),   T("month.4", "4"),
    T("month.5", "5"), T("month.6", "6"),   T("month.7", "7"),   T("month.8", "8"),
    T("month.9", "9"), T("month.10", "10"), T("month.11", "11"), T("month.12", "12"),
};

}  // namespace

PhraseArg monthArg(int month)
{
    // A month of 0 or 13, for example, becomes a plain number instead of reading past the array.
    if (month < 1 || month > static_cast<int>(months.size()))
        return number("month", month);
    return term("month", months[static_cast<std::size_t>(month - 1)]);
}

std::vector<PhraseArg> dateArgs(int year, int month, int day)
{
    return {number("year", year), monthArg(month), number("day", day)};
}

void showDateLabel(MainWindow& w)
{
    setText(w.time, dateLabel, dateArgs(w.state.year, w.state.month, w.state.day));
}

void refreshDate(MainWindow& w)
{
    GameState& s = w.state;
    // Only one rollover happens: day 45 becomes the 1st of the next month, and the 15 extra days
    // are lost; month 12 becoming 13 then moves to January of the next year.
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
