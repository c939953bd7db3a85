// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/windows.hpp"

#include "core/main_window.hpp"
#include "frontend/frontend.hpp"
#include "game/scene_tables.hpp"

namespace kite {

std::unique_ptr<Form> makeWindow(std::string_view name, Application& app)
{
    if (name == "Form4")
        return std::make_unique<MainWindow>(app, mainWindowHandlers());
    return makeFrontendWindow(name, app);
}

const GameDesign& gameDesign()
{
    static const GameDesign design{makeWindow, "Form1", std::string(MainWindow::title),
                                   MainWindow::designWidth, MainWindow::designHeight};
    return design;
}

}  // namespace kite
