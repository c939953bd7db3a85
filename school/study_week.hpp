// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The study week: five days that play by themselves, one a second, on the
// timers Timer1 to Timer5, each of which fires once and starts the next.

#include "core/handlers.hpp"

namespace kite {

class MainWindow;

// Starts day one: Timer1 fires one second later.
void startStudyWeek(MainWindow& w);
// The ticks of Timer1 to Timer5.
void addStudyWeek(MainWindowHandlers& handlers);

}  // namespace kite
