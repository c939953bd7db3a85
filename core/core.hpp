// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the main window does before any feature: the opening question and
// the tutorial, the system panel, save and load, and 回家.

#include "core/handlers.hpp"

namespace kite {

void addCore(MainWindowHandlers& handlers);

}  // namespace kite
