// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Going to school (学校) and booking one of the six courses.

#include "core/handlers.hpp"

namespace kite {

class MainWindow;

// The ordinary school day: the course frame and 回家 open, and the hint.
void openCourseChoice(MainWindow& w);
// The school button and the six course buttons.
void addSchoolVisit(MainWindowHandlers& handlers);

}  // namespace kite
