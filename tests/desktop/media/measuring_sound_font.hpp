// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The soundfont that tests measuring sound render with. Levels, envelopes and
// reverb tails differ from one General MIDI soundfont to another, and the
// system's default may be any of them; so the limits these tests hold were
// taken with one named file, TimGM6mb (the package timgm6mb-soundfont, which
// ./kite installs), whatever the system's default is.

#include <filesystem>

namespace kite::test {

inline std::filesystem::path measuringSoundFont()
{
    return KITE_MEASURING_SOUND_FONT;
}

}  // namespace kite::test
