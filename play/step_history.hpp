// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Step back and forward in the main window: before each of the player's
// actions that changes something, the window as it was is kept, as far back
// as the start of the game in this run, its last load, its last message box
// or the last change of window.

#include "platform/steps.hpp"
#include "play/window_snapshot.hpp"

#include <cstddef>
#include <deque>
#include <optional>
#include <vector>

namespace kite {

class StepHistory : public StepKeeper {
public:
    static constexpr std::size_t defaultDepth = 1000;
    explicit StepHistory(std::size_t depth = defaultDepth) : depth_(depth) {}

    void beforeAction(Form& form, const Control* control) override;
    void afterAction() override;
    void forget() override;
    bool stepBack(Form& form) override;
    bool stepForward(Form& form) override;

    std::size_t backSteps() const { return back_.size(); }
    std::size_t forwardSteps() const { return forward_.size(); }

private:
    std::size_t depth_;
    MainWindow* acting_ = nullptr;  // the window of the action under way
    bool loading_ = false;          // the action is the notebook's load
    std::optional<WindowSnapshot> before_;
    std::deque<WindowSnapshot> back_;      // the oldest first
    std::vector<WindowSnapshot> forward_;  // the next step last
};

}  // namespace kite
