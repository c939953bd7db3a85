// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every feature's handlers and scene tables, put together for the main window.

#include "core/handlers.hpp"

namespace kite {

// The tables of every feature of the main window, built once.
const MainWindowHandlers& mainWindowHandlers();

}  // namespace kite
