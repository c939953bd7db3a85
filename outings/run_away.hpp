// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 离家出走 (Command11): eleven days on the road (Timer6), then thugs to flee
// from or to fight (steps 300 to 406), the way home after a win or a defeat
// (500 to 512); after the second won fight, the meeting with 林月如 (1450 to
// 1466) instead of the road.

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry RunAwayAnswer{300};
inline constexpr SceneEntry SettingOut{350};  // or 林月如, after the second won fight
inline constexpr SceneEntry Thugs{400};
inline constexpr SceneEntry Spoils{500};  // after a won fight
inline constexpr SceneEntry HomeAfterDefeat{510};
inline constexpr SceneEntry MeetingYueru{1450};
}  // namespace Scene

// Where the hero's figure (Image12) stands when the road begins and between
// the exchanges of a fight, in twips.
inline constexpr int heroFigureHomeLeft = 4800;

void addRunAway(MainWindowHandlers& handlers);

}  // namespace kite
