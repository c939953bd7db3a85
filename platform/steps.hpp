// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Taking back the player's actions in a window. Whoever delivers the
// player's clicks and keys tells a StepKeeper about each of them, and about
// everything a step may not be taken back over.

#include "platform/moments.hpp"

namespace kite {

class Control;
class Form;

class StepKeeper {
public:
    virtual ~StepKeeper() = default;
    // Around one click or key of the player in `form`; `control` is the one
    // clicked, null for a key. The form may be gone after the action: then
    // `forget` has come in between.
    virtual void beforeAction(Form& form, const Control* control) = 0;
    virtual void afterAction() = 0;
    // A message box opened or a window came or went: nothing before it can
    // be taken back any more.
    virtual void forget() = 0;
    // Puts `form` back as it was before the last action taken, or forward
    // again after a step back; false when there is no such step.
    virtual bool stepBack(Form& form) = 0;
    virtual bool stepForward(Form& form) = 0;
};

// The moments nothing can be taken back over: a load, a message box the
// player has read, a window that came or went.
inline bool stepsEndAt(const Moment& moment)
{
    switch (moment.kind) {
    case MomentKind::Loaded:
    case MomentKind::MessageBox:
    case MomentKind::WindowOpened:
    case MomentKind::WindowClosed: return true;
    default: return false;
    }
}

}  // namespace kite
