// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/core.hpp"

#include "core/go_home.hpp"
#include "core/new_game.hpp"
#include "core/save_load.hpp"
#include "core/system_panel.hpp"

namespace kite {

// Adds the handlers of a new game, the system panel, save and load, and going home to one shared
// table.
void addCore(MainWindowHandlers& handlers)
{
    addNewGame(handlers);
    addSystemPanel(handlers);
    addSaveLoad(handlers);
    addGoHome(handlers);
}

}  // namespace kite
