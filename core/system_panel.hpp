// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/handlers.hpp"

namespace kite {

class MainWindow;

// Opens and plays the background music, and lets the music button work.
void startMusic(MainWindow& w);
// The music button and the about button.
void addSystemPanel(MainWindowHandlers& handlers);

}  // namespace kite
