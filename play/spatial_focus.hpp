// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a D-pad press takes the focus: to the nearest control that lies
// that way on the screen, as a player expects. The page has the same rule
// for its own layouts (web/site/js/spatial.js).

#include "play/pad_bindings.hpp"

#include <optional>
#include <span>

namespace kite {

// A control as the screen shows it now.
struct FocusBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};

// How far `to` lies from `from` going `direction`: the distance between
// their centres along the way, plus twice the gap aside (none when the two
// overlap across the way); nothing when it does not lie that way.
std::optional<double> distanceToward(const FocusBox& from, const FocusBox& to,
                                     PadDirection direction);
// The index of the nearest box that way, those level with `from` (no gap
// aside) first; -1 when none lies that way.
int nearestToward(const FocusBox& from, std::span<const FocusBox> boxes, PadDirection direction);

}  // namespace kite
