// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When the game keeps an autosave: once the hero is back in his room, free
// to choose what to do, on a day of the game he has not been autosaved on;
// and once the school years are over and he is about to phone the girl he
// confesses to. The watch listens to the moments the game tells and never
// changes the game.

#include "core/save_load.hpp"
#include "platform/moments.hpp"

#include <set>
#include <tuple>

namespace kite {

class SaveShelf;
struct GameState;

class AutosaveWatch {
public:
    explicit AutosaveWatch(SaveShelf& shelf) : shelf_(shelf) {}

    // Told each moment of the game whose state is `state`. Writes an
    // autosave when one is due; the failure is the disk's, the game goes on
    // regardless. A game the notebook loaded is a new way through the
    // school years, autosaved afresh, except the day just loaded, which the
    // record already holds.
    Failure observe(const Moment& moment, const GameState& state);

    // How many autosaves this watch has written: a list of them on screen
    // is redrawn when it grows.
    int written() const { return written_; }

private:
    // A day of the game, and whether it was the confession's autosave.
    using Day = std::tuple<int, int, int, bool>;

    SaveShelf& shelf_;
    std::set<Day> saved_;
    int written_ = 0;
};

}  // namespace kite
