// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A date after an accepted invitation on the telephone (steps 700 to 713).

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry Date{700};
inline constexpr SceneEntry DateTalk{701};  // the date after its opening line
}  // namespace Scene

class MainWindow;

// Draws and shows one of the three backdrops, shows the portrait of the
// girl who was called, and moves on to the date's second line or, after a
// confession, to the first line of its outcome scene.
void openDateScene(MainWindow& w);

void addDates(MainWindowHandlers& handlers);

}  // namespace kite
