// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the player's volumes scale what the back ends play.

#include "desktop/media/media_module.hpp"

namespace kite {

// The factor (0 to 1) that a volume in percent multiplies the sound by. The
// percent follows the ear, not the amplitude: half-way sounds half as loud.
double loudnessFactor(int percent, bool muted);

}  // namespace kite
