// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every month has 30 days and a year 12 months.

namespace kite {

class MainWindow;

// The date label reads year " 年 " month " 月 " day " 日".
void showDateLabel(MainWindow& w);
// A day past the 30th becomes the 1st of the next month (the days beyond are
// dropped), a month past the 12th the first of the next year; then the label.
void refreshDate(MainWindow& w);
void advanceDays(MainWindow& w, int days);

}  // namespace kite
