// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game pads on the desktop: read on a Qt timer, their buttons turned into
// the player's actions by the play layer's table, and each action given to
// the window in front as the key the action table binds to it, so that a
// pad goes every way the keyboard goes (the game's windows, their boxes,
// the view's own windows). A move goes to the nearest control that way, a
// slider slides. Without SDL the game plays on without pads.

#include "app/sdl_pads.hpp"
#include "play/pad_bindings.hpp"

#include <QElapsedTimer>
#include <QTimer>

namespace kite {

class GamePads {
public:
    GamePads();

    // Whether SDL's game controllers run.
    bool running() const { return running_; }
    // How often the pads were read: a test waits for a reading.
    int readings() const { return readings_; }
    // How many pads are plugged in.
    int connected() const { return sdl_.connected(); }

private:
    void poll();
    void carryOut(const PadCommand& command);

    SdlPads sdl_;
    bool running_ = false;
    int readings_ = 0;
    PadRepeat repeat_;
    QElapsedTimer clock_;
    QTimer timer_;
};

}  // namespace kite
