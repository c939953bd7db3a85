// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the main window is at one moment: the game, every control, the
// timers and the generator, so that it can be put back exactly.

#include "core/game_state.hpp"
#include "platform/control.hpp"
#include "platform/random.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kite {

class MainWindow;

struct ControlSnapshot {
    std::string text;
    std::string tooltip;
    std::string picture;
    bool handPointer = false;
    bool border = true;
    std::string font;
    std::string description;
    ControlWords words;
    bool enabled = true;
    bool visible = true;
    bool value = false;
    Rect rect;
    int layer = 0;
    int interval = 0;
    unsigned restarts = 0;
};

struct WindowSnapshot {
    std::string caption;
    Phrase captionPhrase;
    std::vector<ControlSnapshot> controls;  // in the window's order
    GameState state;
    std::optional<SeededRandom> random;
};

WindowSnapshot takeSnapshot(const MainWindow& window);
// Every timer that runs afterwards starts a whole period afresh: a host
// cannot put a period back where it stood. The background music is switched
// on or off as it was; sounds already played are not played again.
void restoreSnapshot(const WindowSnapshot& snapshot, MainWindow& window);
// The same moment of the game: equal in everything but the count of timer
// restarts, which only tells a host when to start a period afresh.
bool sameMoment(const WindowSnapshot& a, const WindowSnapshot& b);

}  // namespace kite
