// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/form.hpp"

#include <string>

namespace kite {

// Why a left click at the centre of the control would not reach it, in a few
// words ("Picture1 is disabled", "covered by Image8"); empty when it would.
std::string whyNotClickable(const Form& form, const Control& control);

}  // namespace kite
