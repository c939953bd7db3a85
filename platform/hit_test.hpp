// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/form.hpp"

#include <string>

namespace kite {

// Why a left click at the centre of the control would not reach it, in a few
// words ("Picture1 is disabled", "covered by Image8"); empty when it would.
std::string whyNotClickable(const Form& form, const Control& control);

// What hides the control's centre from the player even when it and its
// containers are shown: a container it lies outside of, or a visible control
// drawn above it other than its own children. Empty when nothing does. A view keeps the keyboard
// off such a control: it could neither be seen nor pressed.
std::string whatCovers(const Form& form, const Control& control);

}  // namespace kite
