// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The end of the three school years: the final score and maturity, then the
// hero is asked to phone the girl he loves (steps 800 to 803).

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry Announcement{800};
}  // namespace Scene

class MainWindow;

// Scores the hero and announces the end; the next Continue plays the
// announcement.
void endSchoolYears(MainWindow& w);

void addGraduation(MainWindowHandlers& handlers);

}  // namespace kite
