// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's dispatch tables: click and tick handlers by control name,
// and the scene branches that the Continue button plays.

#include "core/scene.hpp"

#include <map>
#include <string>
#include <vector>

namespace kite {

class MainWindow;
struct GameState;

using Action = void (*)(MainWindow&);

// One entry of the Continue button's dispatch: a step, an optional extra
// condition, and the action. Where a step has two entries, their conditions
// are complementary and the first one registered is tried first.
struct SceneBranch {
    int step = 0;
    bool (*when)(const GameState&) = nullptr;
    Action action = nullptr;
};

// Where 回家 leads once the day is over, when it is not simply home: the
// turns belong to the romance, which the core does not know, so the game's
// composition root hands them in.
struct HomecomingTurns {
    Action endSchoolYears = nullptr;
    Action startDoorbellVisit = nullptr;
    Action startIncomingCall = nullptr;
};

// The other side of a two-way decision at one step: true exactly when
// `condition` is false. Written second, it reads as "otherwise".
template <bool (*condition)(const GameState&)>
bool otherwise(const GameState& s)
{
    return !condition(s);
}

struct MainWindowHandlers {
    std::map<std::string, Action, std::less<>> clicks;
    std::map<std::string, Action, std::less<>> ticks;
    std::vector<SceneBranch> scenes;  // sorted by step, stable
    HomecomingTurns homecoming;

    void addScene(const std::vector<SceneBranch>& branches);
};

}  // namespace kite
