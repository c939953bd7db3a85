#pragma once
// The main window's dispatch tables: click and tick handlers by control name,
// and the scene branches that the Continue button plays.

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

struct MainWindowHandlers {
    std::map<std::string, Action, std::less<>> clicks;
    std::map<std::string, Action, std::less<>> ticks;
    std::vector<SceneBranch> scenes;  // sorted by step, stable

    void addScene(const std::vector<SceneBranch>& branches);
};

// The tables of every feature of the main window, built once.
const MainWindowHandlers& mainWindowHandlers();

}  // namespace kite
