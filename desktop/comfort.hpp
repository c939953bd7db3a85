// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What lets the player sit comfortably in front of the game without changing
// it, each job on its own: the windows' scale and fullscreen, skip and
// auto-advance, the history of the message panel with what was read before,
// and stepping back and forward. Each follows the host's events and the
// player's settings; none of it reaches the game's rules.

#include "desktop/display_scale.hpp"
#include "desktop/pace.hpp"
#include "desktop/panel_history.hpp"
#include "desktop/step_keys.hpp"

#include <QSize>

namespace kite {

struct Comfort {
    // mainWindow: the size at 100% of the window the game is played in.
    Comfort(QtHost& host, PlayerSettings& settings, QSize mainWindow)
        : pace(host, settings),
          display(host, settings, mainWindow),
          history(host),
          steps(host, settings, pace)
    {
        // New text is there to be read, not skipped.
        history.unreadText = [this] { pace.unreadText(); };
    }

    // The keys go to them in this order: any key but Ctrl first stops a skip.
    Pace pace;
    DisplayScale display;
    PanelHistory history;
    StepKeys steps;
};

}  // namespace kite
