// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every month has 30 days and a year 12 months.

#include "platform/phrase.hpp"

#include <vector>

namespace kite {

class MainWindow;

// A date as the game writes it; the month is a word of its own, so that a
// language that names its months can.
inline constexpr Template dateLabel = T("date.label", "{year} 年 {month} 月 {day} 日");
// The month as an argument {month}: a figure in Chinese, a name elsewhere.
// A month outside 1 to 12 (a saved date as it was) is a plain figure.
PhraseArg monthArg(int month);
// {year}, {month} and {day}.
std::vector<PhraseArg> dateArgs(int year, int month, int day);

// The date label reads year " 年 " month " 月 " day " 日".
void showDateLabel(MainWindow& w);
// A day past the 30th becomes the 1st of the next month (the days beyond are
// dropped), a month past the 12th the first of the next year; then the label.
void refreshDate(MainWindow& w);
void advanceDays(MainWindow& w, int days);

}  // namespace kite
