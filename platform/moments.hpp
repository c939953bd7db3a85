// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moments of a story the game announces as they happen, so that what
// lives around the game (stepping back, autosaves, the pace of reading, the
// texts read, the album, a screen reader, the page) listens instead of
// guessing them from which controls are shown or enabled. The game decides
// when each happens; nothing here knows a window or a control.

#include "platform/phrase.hpp"

#include <string>

namespace kite {

enum class MomentKind {
    Text,           // the message panel shows a new text: `text`
    Question,       // a question waits for its answer (是/否); `text` is the panel's text
    Answered,       // the question was answered: `yes`
    Free,           // the hero is free in his room, before any choice of the day: `date`
    ConfessionDue,  // the school years are over and the confession call is due: `date`
    Saved,          // the game was saved: `date`
    Loaded,         // a saved game was loaded: `date`
    WindowOpened,   // a window was opened: `window` names it
    WindowClosed,   // a window was closed: `window`
    MessageBox,     // a message box is shown: `text`
};

// A day of the game.
struct GameDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const GameDate&, const GameDate&) = default;
};

struct Moment {
    MomentKind kind = MomentKind::Text;
    std::string text;
    // The text as the catalogue's phrase, for a view in another language;
    // no id where the words came from outside the catalogue.
    Phrase phrase;
    std::string window;
    GameDate date;
    bool yes = false;
};

}  // namespace kite
