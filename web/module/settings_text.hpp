// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's settings as the text of the desktop's INI file, so that the
// browser keeps the same keys and units: "musicVolume=80", "muted=true",
// "[drives]" then "E=/media/disc".

#include "platform/player_settings.hpp"

#include <string>
#include <string_view>

namespace kite {

std::string settingsText(const Settings& settings);
// Lines that make no sense and values of the wrong kind leave the defaults;
// values out of range come back in range.
Settings settingsFromText(std::string_view text);

}  // namespace kite
