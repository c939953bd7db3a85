// SPDX-License-Identifier: GPL-3.0-or-later
#include "frontend/frontend.hpp"

#include "frontend/credits_window.hpp"
#include "frontend/disc_player_window.hpp"
#include "frontend/startup_window.hpp"
#include "frontend/title_window.hpp"

namespace kite {

// Builds one window per design name, and Form3 and Form5 are the same class in two kinds. Form4,
// and any other name, gives nullptr.
std::unique_ptr<Form> makeFrontendWindow(std::string_view name, Application& app)
{
    if (name == "Form1")
        return std::make_unique<StartupWindow>(app);
    if (name == "Form2")
        return std::make_unique<TitleWindow>(app);
    if (name == "Form3")
        return std::make_unique<DiscPlayerWindow>(app, DiscPlayerWindow::Kind::Opening);
    if (name == "Form5")
        return std::make_unique<DiscPlayerWindow>(app, DiscPlayerWindow::Kind::Ending);
    if (name == "Form6")
        return std::make_unique<CreditsWindow>(app);
    return nullptr;
}

}  // namespace kite
