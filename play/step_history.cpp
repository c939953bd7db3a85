// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/step_history.hpp"

#include "core/main_window.hpp"

#include <utility>

namespace kite {

void StepHistory::beforeAction(Form& form, const Control* control)
{
    // Only actions on a MainWindow are recorded. For any other form acting_ is null and
    // afterAction does nothing.
    acting_ = dynamic_cast<MainWindow*>(&form);
    before_.reset();
    if (!acting_)
        return;
    // An action on Command16 counts as the notebook's load.
    loading_ = control == &acting_->Command16;
    before_ = takeSnapshot(*acting_);
}

void StepHistory::afterAction()
{
    // Both exchanges clear the action under way, so a second afterAction without a beforeAction
    // does nothing.
    MainWindow* window = std::exchange(acting_, nullptr);
    std::optional<WindowSnapshot> before = std::exchange(before_, std::nullopt);
    if (!window || !before)
        return;
    // A loaded game starts its own history.
    if (loading_) {
        forget();
        return;
    }
    // A click that changed nothing is no step, and leaves the way forward.
    if (sameMoment(*before, takeSnapshot(*window)))
        return;
    back_.push_back(std::move(*before));
    // Past depth_ steps, the oldest step is dropped.
    if (back_.size() > depth_)
        back_.pop_front();
    // A new step makes the old way forward meaningless.
    forward_.clear();
}

void StepHistory::forget()
{
    acting_ = nullptr;
    before_.reset();
    back_.clear();
    forward_.clear();
}

bool StepHistory::stepBack(Form& form)
{
    auto* window = dynamic_cast<MainWindow*>(&form);
    if (!window || back_.empty())
        return false;
    // The present window goes onto forward_, so stepForward can bring it back. stepForward does
    // the same in reverse.
    forward_.push_back(takeSnapshot(*window));
    restoreSnapshot(back_.back(), *window);
    back_.pop_back();
    return true;
}

bool StepHistory::stepForward(Form& form)
{
    auto* window = dynamic_cast<MainWindow*>(&form);
    if (!window || forward_.empty())
        return false;
    back_.push_back(takeSnapshot(*window));
    restoreSnapshot(forward_.back(), *window);
    forward_.pop_back();
    return true;
}

}  // namespace kite
