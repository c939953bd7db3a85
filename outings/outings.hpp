// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The outings from the hero's room: the shop, the part-time job, running
// away from home and the street fight.

#include "core/handlers.hpp"

namespace kite {

void addOutings(MainWindowHandlers& handlers);

}  // namespace kite
