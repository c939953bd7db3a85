// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the game keeps an autosave: once the hero is back in his room, free
// to choose what to do, on a day of the game he has not been autosaved on;
// and once the school years are over and he is about to phone the girl he
// confesses to. The watch looks at the main window after each of the
// player's actions and never changes the game.

#include "core/save_load.hpp"

#include <set>
#include <tuple>

namespace kite {

class MainWindow;
class SaveShelf;

// The hero stands in his room and may go out: no scene is running.
bool freeInHisRoom(const MainWindow& w);
// The school years are over and the next call he makes is the confession.
bool aboutToConfess(const MainWindow& w);

class AutosaveWatch {
public:
    explicit AutosaveWatch(SaveShelf& shelf) : shelf_(shelf) {}

    // Called after each event of the main window. Writes an autosave when
    // one is due; the failure is the disk's, the game goes on regardless.
    Failure observe(const MainWindow& w);

    // The notebook loaded a game: its days are a new way through the school
    // years, autosaved afresh, except the day just loaded, which the record
    // already holds.
    void loaded(const MainWindow& w);

    // How many autosaves this watch has written: a list of them on screen
    // is redrawn when it grows.
    int written() const { return written_; }

private:
    // A day of the game, and whether it was the confession's autosave.
    using Moment = std::tuple<int, int, int, bool>;

    SaveShelf& shelf_;
    std::set<Moment> saved_;
    int written_ = 0;
};

}  // namespace kite
