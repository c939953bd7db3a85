// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader is told about the game's windows and controls beyond
// their names: pictures that can be clicked are buttons it can press, the
// others images; the answers are radio buttons; every control the keyboard
// reaches is focusable; a window is a frame named after its title; a
// drop-down list that has a name is called by it, not by its chosen entry;
// a new text of the story is a notification.

namespace kite {

// Once, before any window is shown: later widgets get the interfaces below.
void installAccessibleControls();

}  // namespace kite
