// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stepping back over the player's last action in the main window (Backspace,
// Ctrl+Z) and forward again (Ctrl+Y, Ctrl+Shift+Z), while the player's
// settings allow it. Who keeps the steps is the host's business.

#include "platform/player_settings.hpp"
#include "platform/signal.hpp"

namespace kite {

class Pace;
class QtHost;
struct KeyStroke;
class WindowView;

class StepKeys {
public:
    StepKeys(QtHost& host, PlayerSettings& settings, Pace& pace);

private:
    void key(WindowView& view, KeyStroke& stroke);

    QtHost& host_;
    PlayerSettings& settings_;
    Pace& pace_;
    Signal<WindowView&, KeyStroke&>::Connection keys_;
};

}  // namespace kite
