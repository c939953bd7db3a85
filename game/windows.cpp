/*
 * Turns the name a window has in the design state into a newly made window of that kind. It packs
 * that factory with the first window's name, the game's title and the main window's design size
 * into the one GameDesign a platform needs before starting.
 */
#include "game/windows.hpp"

#include "core/main_window.hpp"
#include "frontend/credits_window.hpp"
#include "frontend/disc_player_window.hpp"
#include "frontend/startup_window.hpp"
#include "frontend/title_window.hpp"
#include "game/scene_tables.hpp"

namespace kite {

std::unique_ptr<Form> makeWindow(std::string_view name, Application& app)
{
    if (name == "Form1")
        return std::make_unique<StartupWindow>(app);
    if (name == "Form2")
        return std::make_unique<TitleWindow>(app);
    // Form3 and Form5 are one class, told apart only by Kind.
    if (name == "Form3")
        return std::make_unique<DiscPlayerWindow>(app, DiscPlayerWindow::Kind::Opening);
    // Only the main window takes the shared handler tables.
    if (name == "Form4")
        return std::make_unique<MainWindow>(app, mainWindowHandlers());
    if (name == "Form5")
        return std::make_unique<DiscPlayerWindow>(app, DiscPlayerWindow::Kind::Ending);
    if (name == "Form6")
        return std::make_unique<CreditsWindow>(app);
    // Any other name gives null.
    return nullptr;
}

const GameDesign& gameDesign()
{
    static const GameDesign design{makeWindow, "Form1", std::string(MainWindow::title),
                                   MainWindow::designWidth, MainWindow::designHeight};
    return design;
}

}  // namespace kite
