// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The windows' scale and fullscreen as the player sets them: from the
// settings, from the keys (Ctrl+= and Ctrl+- step the scale, Ctrl+0 follows
// the screen again) and from the fullscreen action of the host's table.

#include "play/player_settings.hpp"

#include <QSize>

namespace kite {

class QtHost;
struct KeyStroke;
class WindowView;

class DisplayScale {
public:
    // The step that suits the screen is the largest at which mainWindow (the
    // window the game is played in, at 100%) fits it comfortably.
    DisplayScale(QtHost& host, PlayerSettings& settings, QSize mainWindow);
    ~DisplayScale();
    DisplayScale(const DisplayScale&) = delete;
    DisplayScale& operator=(const DisplayScale&) = delete;

    // The windowed scale in percent, one of scaleSteps: the chosen one, or
    // the one that suits the screen while none is chosen.
    int scalePercent() const;
    bool isFullscreen() const;
    // The step that suits the screen.
    int screenStep() const { return screenStep_; }

    // The player's choices: they go into the settings, which are kept.
    void setScalePercent(int percent);
    // Back to the step that suits the screen, and to following the screen on
    // later starts.
    void followScreen();
    void setFullscreen(bool on);

private:
    void key(WindowView& view, KeyStroke& stroke);
    void show();

    QtHost& host_;
    PlayerSettings& settings_;
    int screenStep_ = 100;
    Signal<const Settings&, const Settings&>::Connection settingsChanged_;
    Signal<WindowView&, KeyStroke&>::Connection keys_;
};

}  // namespace kite
