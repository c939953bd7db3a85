// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The learners' toggle on this view: while the game reads in English, the
// Chinese original in smaller type under the message panel's text and under
// each message of the history, as the player's settings say.

#include "play/player_settings.hpp"

namespace kite {

class QtHost;

class OriginalText {
public:
    OriginalText(QtHost& host, PlayerSettings& settings);

private:
    QtHost& host_;
    Signal<const Settings&, const Settings&>::Connection settingsChanged_;
};

// The key and the menu's entry: on or off, only while the game reads in
// English; false, and nothing changed, in Chinese.
bool toggleOriginal(PlayerSettings& settings);

}  // namespace kite
