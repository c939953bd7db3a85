// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/handlers.hpp"

namespace kite {

// 回家 (Command1): back from school, the shop or work; the end of the school
// years from July 2002 on, and the girls' visits and calls.
void addGoHome(MainWindowHandlers& handlers);

}  // namespace kite
