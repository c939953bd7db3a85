#pragma once
// The street fight on the road: before each exchange the choice between a
// blow and a portion of medicine (steps 410 and 411), then the hero's turn
// (Timer7) and the thugs' turn (Timer8), four ticks each. A win leaves
// `step` at 499, a defeat at 509, for the way home.

#include "core/handlers.hpp"

namespace kite {

void addStreetFight(MainWindowHandlers& handlers);

}  // namespace kite
