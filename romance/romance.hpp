// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The romance: the telephone and dates, the girls' visits and calls, the end
// of the school years, the confession and the endings. It also hands the
// core the turns that 回家 may take into it.

#include "core/handlers.hpp"

namespace kite {

void addRomance(MainWindowHandlers& handlers);

}  // namespace kite
