// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// School: the school day and its six courses, the study week, and the
// meetings on the way to and from school.

#include "core/handlers.hpp"

namespace kite {

void addSchool(MainWindowHandlers& handlers);

}  // namespace kite
