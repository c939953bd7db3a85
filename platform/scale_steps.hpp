// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps the player chooses the windows' scale from, in percent.

#include <array>

namespace kite {

inline constexpr std::array<int, 7> scaleSteps{100, 125, 150, 200, 250, 300, 400};

// The step nearest to percent (ties go to the smaller step).
int nearestScaleStep(int percent);
// The next step up or down from a step; stays put at either end.
int scaleStepUp(int percent);
int scaleStepDown(int percent);

}  // namespace kite
