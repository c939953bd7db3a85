// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen as the page draws it: every open window, the one shown last on
// top, with its controls in painting order.

#include "platform/application.hpp"

#include <string>
#include <vector>

namespace kite {

// `stacking` names the open windows from the bottom up. The text is one JSON
// object: {"windows":[{"name","caption","description","width","height","controls":[...]}]}
// with rectangles in twips, relative to the window's client area.
std::string viewJson(const Application& app, const std::vector<const Form*>& stacking);

}  // namespace kite
