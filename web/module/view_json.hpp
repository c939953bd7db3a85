// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen as the page draws it: every open window, the one shown last on
// top, with its controls in painting order.

#include "catalogue/catalogue.hpp"
#include "platform/application.hpp"

#include <string>
#include <vector>

namespace kite {

// `stacking` names the open windows from the bottom up. The text is one JSON
// object: {"windows":[{"name","caption","description","width","height","controls":[...]}]}
// with rectangles in twips, relative to the window's client area, and each
// control's part of its window ("region": "scene", "panel", "commands", or
// "" in a window of one part). Every text is said in `language`.
std::string viewJson(const Application& app, const std::vector<const Form*>& stacking,
                     Language language = Language::Chinese);

}  // namespace kite
