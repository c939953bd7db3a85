// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/story_moments.hpp"

#include "core/main_window.hpp"

namespace kite {

namespace {

bool usable(const Control& c)
{
    return Form::enabledWithContainers(c) && Form::shownWithContainers(c);
}

// Continue is the scene's: while a player can press it, a scene is running.
bool sceneRunning(const MainWindow& w)
{
    return usable(w.Command17);
}

bool questionShown(const MainWindow& w)
{
    return usable(w.Option1) || usable(w.Option2);
}

GameDate today(const MainWindow& w)
{
    return {w.state.year, w.state.month, w.state.day};
}

Moment told(MomentKind kind, const std::string& text = {}, GameDate date = {})
{
    Moment moment;
    moment.kind = kind;
    moment.text = text;
    moment.date = date;
    return moment;
}

Moment answer(const MainWindow& w)
{
    Moment moment = told(MomentKind::Answered);
    // What the player chose: 是, or not.
    moment.yes = w.Option1.value;
    return moment;
}

}  // namespace

bool freeInHisRoom(const MainWindow& w)
{
    if (sceneRunning(w) || !usable(w.Picture1) || w.state.confessionPhase != 0)
        return false;
    for (const Control* outing : {&w.Command2, &w.Command3, &w.Command4})
        if (!usable(*outing))
            return false;
    return true;
}

bool confessionCallDue(const MainWindow& w)
{
    // The announcement is over and no call has been made yet.
    return w.state.confessionPhase == 1 && w.state.outcomeClass == 0 && !sceneRunning(w) &&
           usable(w.Picture1);
}

std::optional<Moment> StoryMoments::continuePressed(const MainWindow& w)
{
    if (!asking_ || !questionShown(w))
        return std::nullopt;
    asking_ = false;
    return answer(w);
}

std::vector<Moment> StoryMoments::settle(const MainWindow& w)
{
    std::vector<Moment> moments;
    const bool asking = questionShown(w);
    // The buttons went away without a press of 继续.
    if (asking_ && !asking) {
        moments.push_back(answer(w));
        asking_ = false;
    }
    // A text the same as the last one shows nothing new: the player sees a
    // new text exactly when the panel's differs from what he saw before.
    if (text_ != w.Text1.text) {
        text_ = w.Text1.text;
        moments.push_back(told(MomentKind::Text, w.Text1.text));
        moments.back().phrase = w.Text1.words.text;
    }
    if (asking && !asking_) {
        asking_ = true;
        moments.push_back(told(MomentKind::Question, w.Text1.text));
        moments.back().phrase = w.Text1.words.text;
    }
    // Free once a day: looking around the room is a choice of that day.
    if (freeInHisRoom(w) && freeOn_ != today(w)) {
        freeOn_ = today(w);
        moments.push_back(told(MomentKind::Free, {}, today(w)));
    }
    const bool due = confessionCallDue(w);
    if (due && !confessionDue_)
        moments.push_back(told(MomentKind::ConfessionDue, {}, today(w)));
    confessionDue_ = due;
    return moments;
}

}  // namespace kite
