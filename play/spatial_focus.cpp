// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/spatial_focus.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace kite {

namespace {

bool vertical(PadDirection direction)
{
    return direction == PadDirection::Up || direction == PadDirection::Down;
}

// The gap between the two across the way; none when they overlap.
double gapAside(const FocusBox& from, const FocusBox& to, PadDirection direction)
{
    const auto across = [direction](const FocusBox& b) {
        return vertical(direction) ? std::pair{b.left, b.left + b.width}
                                   : std::pair{b.top, b.top + b.height};
    };
    const auto [fromStart, fromEnd] = across(from);
    const auto [toStart, toEnd] = across(to);
    return std::max({0.0, toStart - fromEnd, fromStart - toEnd});
}

}  // namespace

std::optional<double> distanceToward(const FocusBox& from, const FocusBox& to,
                                     PadDirection direction)
{
    const bool onwards = direction == PadDirection::Down || direction == PadDirection::Right;
    const double sign = onwards ? 1.0 : -1.0;
    const auto centre = [direction](const FocusBox& b) {
        return vertical(direction) ? b.top + b.height / 2 : b.left + b.width / 2;
    };
    const double along = (centre(to) - centre(from)) * sign;
    if (!(along > 0))
        return std::nullopt;
    return along + 2 * gapAside(from, to, direction);
}

int nearestToward(const FocusBox& from, std::span<const FocusBox> boxes, PadDirection direction)
{
    // A control level with the focused one (no gap aside) comes before any
    // that lies off to one side, however near: 否 right of 是 before the
    // wide 继续 just below them.
    int best = -1;
    bool bestLevel = false;
    double bestDistance = 0;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<double> distance = distanceToward(from, boxes[i], direction);
        if (!distance)
            continue;
        const bool level = gapAside(from, boxes[i], direction) == 0;
        const bool better = best < 0 || (level && !bestLevel) ||
                            (level == bestLevel && *distance < bestDistance);
        if (better) {
            best = static_cast<int>(i);
            bestLevel = level;
            bestDistance = *distance;
        }
    }
    return best;
}

}  // namespace kite
