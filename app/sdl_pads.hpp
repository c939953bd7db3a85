// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game pads SDL's game controller API knows (its database names the
// buttons of most pads, the Steam Deck's among them), read as one pad: a
// button is down when it is down on any of them. Only the game controller
// subsystem runs: no SDL window, no video, no signal handlers; Qt keeps the
// screen and the process.

#include "play/pad_bindings.hpp"

#include <QString>

#include <vector>

namespace kite {

class SdlPads {
public:
    SdlPads() = default;
    ~SdlPads();
    SdlPads(const SdlPads&) = delete;
    SdlPads& operator=(const SdlPads&) = delete;

    // Starts SDL's game controllers; false, with SDL's reason, when it
    // cannot.
    bool start(QString& why);
    // Pads plugged in or out since the last reading are taken in or let
    // go; then every button and the stick as they are now.
    PadState read();
    int connected() const { return static_cast<int>(open_.size()); }

private:
    void takeNewPads();

    bool started_ = false;
    // The instance numbers SDL gives the pads opened.
    std::vector<int> open_;
};

}  // namespace kite
