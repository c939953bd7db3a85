// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry NewGame{1};  // the first press of 继续 in a new game
inline constexpr SceneEntry Tutorial{100};
}  // namespace Scene

// The opening question and the tutorial, steps 1, 2 and 100 to 120.
void addNewGame(MainWindowHandlers& handlers);

}  // namespace kite
