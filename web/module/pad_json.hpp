// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pad's buttons as the page reads them: the play layer's table, each
// button with its index in the browser's standard mapping, and the stick's
// dead zone and the repeat of a held move.

#include <string>

namespace kite {

std::string padBindingsJson();

}  // namespace kite
