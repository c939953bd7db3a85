// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player can do around the game, whichever view he plays in, with
// the keys that do it unless he is typing in a box. The play layer carries
// out those that touch the game (继续, stepping, auto, skip); the view opens
// its windows and moves its focus for the rest.

#include <span>
#include <string_view>

namespace kite {

enum class PlayerAction {
    Continue,     // 继续, as a click on it
    StepBack,     // the main window as it was before the last action
    StepForward,  // and forward again
    History,      // the message panel's history
    Auto,         // auto-advance on or off
    Skip,         // skipping while the key is held
    Settings,     // the settings window
    SaveManager,  // the save manager
    Album,        // the endings album
    Fullscreen,   // fullscreen or windowed
    Mute,         // every sound off or on again
    NextControl,  // the focus to the next control
    PreviousControl,
    ShowOriginal,  // the Chinese original under an English text, for learners
};

// Whether the play layer carries the action out itself; the others are the
// view's own (windows, fullscreen, focus, sound).
bool performedByPlay(PlayerAction action);

// A key as both views name it: the key's name ("Enter", "Space", "F2",
// "Backspace", "PageUp", "Tab", "Control", a letter "A") and the modifiers
// held with it.
struct KeyChord {
    std::string_view key;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool operator==(const KeyChord&) const = default;
};

struct KeyBinding {
    KeyChord chord;
    PlayerAction action;
};

// Every default binding, in the order the key table of the manual lists
// them. Skip is bound to Ctrl held on its own: the chord "Control".
std::span<const KeyBinding> defaultKeyBindings();
// The action a chord is bound to; false when none.
bool actionForKey(const KeyChord& chord, PlayerAction& action);
// The name the views and the page use for an action ("continue",
// "stepBack", ...), and back; false for a name no action has.
std::string_view actionName(PlayerAction action);
bool actionNamed(std::string_view name, PlayerAction& action);

}  // namespace kite
