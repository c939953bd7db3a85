// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The girls' own initiatives once the hero knows all of them: a visit at
// the door (steps 1000 to 1014) and a phone call (steps 1100 to 1110).

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry DoorbellVisit{1000};
inline constexpr SceneEntry IncomingCall{1100};
}  // namespace Scene

class MainWindow;

// The doorbell rings; the next Continue plays the visit.
void startDoorbellVisit(MainWindow& w);
// The phone rings and the caller is drawn; the next Continue plays the call.
void startIncomingCall(MainWindow& w);

void addGirlEvents(MainWindowHandlers& handlers);

}  // namespace kite
