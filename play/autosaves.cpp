// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/autosaves.hpp"

#include "core/main_window.hpp"
#include "play/save_shelf.hpp"

namespace kite {

namespace {

// Enabled and shown, both judged together with the control's containers.
bool usable(const Control& c)
{
    return Form::enabledWithContainers(c) && Form::shownWithContainers(c);
}

// Continue is the scene's: while a player can press it, a scene is running.
bool sceneRunning(const MainWindow& w)
{
    return usable(w.Command17);
}

}  // namespace

// Free means no scene is running, Picture1 is usable, no confession is under way and all three
// outing buttons are usable; a single disabled outing is enough to say no.
bool freeInHisRoom(const MainWindow& w)
{
    if (sceneRunning(w) || !usable(w.Picture1) || w.state.confessionPhase != 0)
        return false;
    for (const Control* outing : {&w.Command2, &w.Command3, &w.Command4})
        if (!usable(*outing))
            return false;
    return true;
}

bool aboutToConfess(const MainWindow& w)
{
    // The announcement is over and no call has been made yet.
    return w.state.confessionPhase == 1 && w.state.outcomeClass == 0 && !sceneRunning(w) &&
           usable(w.Picture1);
}

// The moment pairs the game's date with the confession flag, so one day can hold both a day
// autosave and a confession autosave. Only a successful write marks the moment, so after a disk
// failure the next observe at that moment tries again.
Failure AutosaveWatch::observe(const MainWindow& w)
{
    const bool confession = aboutToConfess(w);
    if (!confession && !freeInHisRoom(w))
        return {};
    const GameState& s = w.state;
    const Moment now{s.year, s.month, s.day, confession};
    if (saved_.contains(now) || !whyNotSavable(s).empty())
        return {};
    Failure failure = shelf_.autosave(recordFromState(s), confession
                                                              ? SaveShelf::Moment::BeforeConfession
                                                              : SaveShelf::Moment::Day);
    if (failure.empty()) {
        saved_.insert(now);
        ++written_;
    }
    return failure;
}

// Forgets every moment and marks the loaded one, so loading a game never autosaves the same moment
// straight away.
void AutosaveWatch::loaded(const MainWindow& w)
{
    saved_.clear();
    const GameState& s = w.state;
    saved_.insert(Moment{s.year, s.month, s.day, aboutToConfess(w)});
}

}  // namespace kite
