// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five girls by index: 1 灵儿, 2 丽, 3 月如, 4 佩, 5 小美.

#include "core/main_window.hpp"

#include <string_view>

namespace kite {

struct Girl {
    std::string_view name;  // the short name her lines begin with
    Control MainWindow::*portrait;
};

// The girl of an index from 1 to 5; nullptr for any other number.
const Girl* girlByIndex(int index);

}  // namespace kite
