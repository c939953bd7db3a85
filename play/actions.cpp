// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/actions.hpp"

#include <array>

namespace kite {

namespace {

constexpr KeyChord key(std::string_view name)
{
    return KeyChord{name};
}
// Aggregate order is key, ctrl, shift, alt, so {name, true} is the key with Ctrl alone. Likewise
// {"Z", true, true} below is Ctrl+Shift+Z and {"Enter", false, false, true} is Alt+Enter.
constexpr KeyChord ctrl(std::string_view name)
{
    return KeyChord{name, true};
}

// Several chords may share an action, as Enter and Space both continue. actionForKey takes the
// first entry whose chord matches, so the order decides for a chord listed twice.
constexpr std::array bindings{
    KeyBinding{key("Enter"), PlayerAction::Continue},
    KeyBinding{key("Space"), PlayerAction::Continue},
    KeyBinding{key("Backspace"), PlayerAction::StepBack},
    KeyBinding{ctrl("Z"), PlayerAction::StepBack},
    KeyBinding{ctrl("Y"), PlayerAction::StepForward},
    KeyBinding{KeyChord{"Z", true, true}, PlayerAction::StepForward},
    KeyBinding{key("A"), PlayerAction::Auto},
    KeyBinding{key("PageUp"), PlayerAction::History},
    KeyBinding{key("H"), PlayerAction::History},
    KeyBinding{KeyChord{"Control", true}, PlayerAction::Skip},
    KeyBinding{key("F1"), PlayerAction::Settings},
    KeyBinding{key("F2"), PlayerAction::SaveManager},
    KeyBinding{key("F4"), PlayerAction::Album},
    KeyBinding{key("F11"), PlayerAction::Fullscreen},
    KeyBinding{KeyChord{"Enter", false, false, true}, PlayerAction::Fullscreen},
    KeyBinding{key("M"), PlayerAction::Mute},
    KeyBinding{key("Tab"), PlayerAction::NextControl},
    KeyBinding{KeyChord{"Tab", false, true}, PlayerAction::PreviousControl},
    KeyBinding{key("O"), PlayerAction::ShowOriginal},
};

struct Named {
    PlayerAction action;
    std::string_view name;
};

// One name per action, looked up in both directions by a linear scan.
constexpr std::array names{
    Named{PlayerAction::Continue, "continue"},
    Named{PlayerAction::StepBack, "stepBack"},
    Named{PlayerAction::StepForward, "stepForward"},
    Named{PlayerAction::History, "history"},
    Named{PlayerAction::Auto, "auto"},
    Named{PlayerAction::Skip, "skip"},
    Named{PlayerAction::Settings, "settings"},
    Named{PlayerAction::SaveManager, "saveManager"},
    Named{PlayerAction::Album, "album"},
    Named{PlayerAction::Fullscreen, "fullscreen"},
    Named{PlayerAction::Mute, "mute"},
    Named{PlayerAction::NextControl, "nextControl"},
    Named{PlayerAction::PreviousControl, "previousControl"},
    Named{PlayerAction::ShowOriginal, "showOriginal"},
};

}  // namespace

// Only these five belong to the play layer. Every other enumerator falls to the default and is
// left to the view unless it is listed here.
bool performedByPlay(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Continue:
    case PlayerAction::StepBack:
    case PlayerAction::StepForward:
    case PlayerAction::Auto:
    case PlayerAction::Skip: return true;
    default: return false;
    }
}

// The span views the static table, so it stays valid for the whole run.
std::span<const KeyBinding> defaultKeyBindings()
{
    return bindings;
}

// Matches the key name and all three modifiers exactly. Names compare case-sensitively, so "a"
// finds nothing, and `action` is left as it was when false is returned.
bool actionForKey(const KeyChord& chord, PlayerAction& action)
{
    for (const KeyBinding& binding : bindings) {
        if (binding.chord == chord) {
            action = binding.action;
            return true;
        }
    }
    return false;
}

// An action missing from names gives an empty view.
std::string_view actionName(PlayerAction action)
{
    for (const Named& named : names)
        if (named.action == action)
            return named.name;
    return {};
}

// Case-sensitive as well; `action` is untouched when no name matches.
bool actionNamed(std::string_view name, PlayerAction& action)
{
    for (const Named& named : names) {
        if (named.name == name) {
            action = named.action;
            return true;
        }
    }
    return false;
}

}  // namespace kite
