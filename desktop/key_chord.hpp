// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's key events as the table of the player's actions names its keys: the
// one place the desktop turns a key press into an action.

#include "play/actions.hpp"

#include <optional>

class QKeyEvent;

namespace kite {

// The chord a key event is; nothing for a key the table has no name for.
std::optional<KeyChord> chordOf(const QKeyEvent& event);
// The action a key event is bound to; nothing when none.
std::optional<PlayerAction> actionOf(const QKeyEvent& event);

}  // namespace kite
