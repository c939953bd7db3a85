// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The street fight on the road: before each exchange the choice between a
// blow and a portion of medicine (steps 410 and 411), then the hero's turn
// (Timer7) and the thugs' turn (Timer8), four ticks each. A win goes on to
// the spoils, a defeat to the way home after a defeat.

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry FightExchange{410};
}  // namespace Scene

void addStreetFight(MainWindowHandlers& handlers);

}  // namespace kite
