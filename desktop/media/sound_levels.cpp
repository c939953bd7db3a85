// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/sound_levels.hpp"

#include <QAudio>

#include <algorithm>

namespace kite {

double loudnessFactor(int percent, bool muted)
{
    if (muted)
        return 0;
    // A percent of 150 acts as 100 and -5 as 0; the conversion turns the heard level into a linear
    // amplitude factor.
    const double level = std::clamp(percent, 0, 100) / 100.0;
    return QAudio::convertVolume(level, QAudio::LogarithmicVolumeScale, QAudio::LinearVolumeScale);
}

}  // namespace kite
