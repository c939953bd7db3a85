// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lets the player sit comfortably in front of the game without changing
// it: the windows' scale and fullscreen, the play session's pace, history
// and steps on this view, and the original under English for learners. Each follows the host's
// events and the player's settings; none of it reaches the game's rules.

#include "desktop/display_scale.hpp"
#include "desktop/original_text.hpp"
#include "desktop/play_view.hpp"

#include <QSize>

namespace kite {

struct Comfort {
    // mainWindow: the size at 100% of the window the game is played in.
    Comfort(QtHost& host, PlayerSettings& settings, PlaySession& session, QSize mainWindow)
        : play(host, session),
          display(host, settings, mainWindow),
          original(host, settings)
    {}

    // The keys go to them in this order: any key but Ctrl first stops a skip.
    PlayView play;
    DisplayScale display;
    OriginalText original;
};

}  // namespace kite
