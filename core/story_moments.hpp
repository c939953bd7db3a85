// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which moments of the story the main window's last changes brought about.
// The window asks once each event has ended, and whenever a box is about to
// open over it: those are the times the player sees it.

#include "platform/moments.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kite {

class MainWindow;

// The hero stands in his room and may go out: no scene is running.
bool freeInHisRoom(const MainWindow& w);
// The school years are over and the next call he makes is the confession.
bool confessionCallDue(const MainWindow& w);

class StoryMoments {
public:
    // The moments since the last time, in the order they are told.
    std::vector<Moment> settle(const MainWindow& w);
    // A press of 继续 while a question waits takes its answer.
    std::optional<Moment> continuePressed(const MainWindow& w);
    // A loaded game is a new way through its days: the day it lands on is
    // a free one again.
    void loaded() { freeOn_.reset(); }

private:
    std::optional<std::string> text_;  // the panel's text last told
    bool asking_ = false;              // a question told and not yet answered
    std::optional<GameDate> freeOn_;   // the day he was last told free
    bool confessionDue_ = false;
};

}  // namespace kite
