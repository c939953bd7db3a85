#pragma once

#include "platform/application.hpp"

namespace kite {

// Creates a window of the game from its design state, by name: every
// window the game has is registered here.
std::unique_ptr<Form> makeWindow(std::string_view name, Application& app);

// The windows, the first of them, the game's name and the size of the window
// it is played in: what a platform needs of the game before it starts.
const GameDesign& gameDesign();

}  // namespace kite
