// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game pads on the desktop: read on a Qt timer, their buttons turned into
// the player's actions by the play layer's table, and each action carried
// out by the host's table of actions in the window in front, as its key
// would be, so that a pad goes every way the keyboard goes. A move goes to
// the nearest control that way, a slider slides; pressing the focused
// control and closing a box go to the control as its own keys. Without SDL
// the game plays on without pads.

#include "app/sdl_pads.hpp"
#include "desktop/view_actions.hpp"
#include "play/pad_bindings.hpp"

#include <QElapsedTimer>
#include <QTimer>

namespace kite {

class GamePads {
public:
    explicit GamePads(ViewActions& actions);

    // Whether SDL's game controllers run.
    bool running() const { return running_; }
    // How often the pads were read: a test waits for a reading.
    int readings() const { return readings_; }
    // How many pads are plugged in.
    int connected() const { return sdl_.connected(); }

private:
    void poll();
    void carryOut(const PadCommand& command);

    ViewActions& actions_;
    SdlPads sdl_;
    bool running_ = false;
    int readings_ = 0;
    PadRepeat repeat_;
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace kite
