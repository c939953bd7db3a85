// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scale_steps.hpp"

#include <cstdlib>

namespace kite {

int nearestScaleStep(int percent)
{
    int best = scaleSteps.front();
    // The strict less-than keeps the earlier, smaller step on a tie: 175 is 25 from both 150 and
    // 200, so 150 wins.
    for (int step : scaleSteps)
        if (std::abs(step - percent) < std::abs(best - percent))
            best = step;
    return best;
}

int scaleStepUp(int percent)
{
    // Also takes values between steps: 130 goes up to 150.
    for (int step : scaleSteps)
        if (step > percent)
            return step;
    return scaleSteps.back();
}

int scaleStepDown(int percent)
{
    // Scans from the top, so 130 goes down to 125.
    for (auto it = scaleSteps.rbegin(); it != scaleSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return scaleSteps.front();
}

}  // namespace kite
