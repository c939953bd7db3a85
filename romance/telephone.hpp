// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The telephone in the hero's room: the list of the girls whose numbers he
// knows, the call in which he asks one out (steps 600 to 610), and, once the
// school years are over, the final call that leads to the confession.

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry Call{600};
}  // namespace Scene

class MainWindow;

// Closes a call or a date: the room comes back with 学校, 商店 and 打工
// (离家出走 does not), the portraits and backdrops go, maturity is raised
// to 0 if negative, and 2 to 4 days pass.
void endDateScene(MainWindow& w);
// The first ring of the final call; the next Continue plays its first line.
void connectFinalCall(MainWindow& w);

void addTelephone(MainWindowHandlers& handlers);

}  // namespace kite
