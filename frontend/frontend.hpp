// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows around the game: the startup window, the title, the opening
// and ending videos and the credits.

#include "platform/application.hpp"

#include <memory>
#include <string_view>

namespace kite {

// One of the windows around the game, by name, from its design state;
// nullptr for a name that is none of them.
std::unique_ptr<Form> makeFrontendWindow(std::string_view name, Application& app);

}  // namespace kite
