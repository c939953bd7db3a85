// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's dispatch tables: click and tick handlers by control name,
// and the scenes that the 继续 button plays.

#include "core/scene.hpp"

#include <map>
#include <string>

namespace kite {

// Where 回家 leads once the day is over, when it is not simply home: the
// turns belong to the romance, which the core does not know, so the game's
// composition root hands them in.
struct HomecomingTurns {
    Action endSchoolYears = nullptr;
    Action startDoorbellVisit = nullptr;
    Action startIncomingCall = nullptr;
};

struct MainWindowHandlers {
    std::map<std::string, Action, std::less<>> clicks;
    std::map<std::string, Action, std::less<>> ticks;
    SceneEngine scenes;
    HomecomingTurns homecoming;
};

}  // namespace kite
