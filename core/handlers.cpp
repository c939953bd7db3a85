#include "core/handlers.hpp"

#include "core/calendar.hpp"
#include "core/new_game.hpp"
#include "core/system_panel.hpp"

#include <algorithm>

namespace kite {

void MainWindowHandlers::addScene(const std::vector<SceneBranch>& branches)
{
    scenes.insert(scenes.end(), branches.begin(), branches.end());
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const SceneBranch& a, const SceneBranch& b) { return a.step < b.step; });
}

namespace {

MainWindowHandlers build()
{
    MainWindowHandlers handlers;
    addNewGame(handlers);
    addSystemPanel(handlers);
    return handlers;
}

}  // namespace

const MainWindowHandlers& mainWindowHandlers()
{
    static const MainWindowHandlers handlers = build();
    return handlers;
}

}  // namespace kite
