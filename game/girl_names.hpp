// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace kite {

// The short name of girl 1 to 5, as her lines begin; empty for any other
// number. For the features around the game, which know no romance.
std::string_view girlName(int index);

}  // namespace kite
