// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/handlers.hpp"

namespace kite {

// The objects of the hero's room: calendar, books, notebook, drawer, bed,
// wall portrait, and the two pictures hidden behind the calendar and the
// portrait. The telephone belongs to the romance features.
void addHome(MainWindowHandlers& handlers);

}  // namespace kite
