// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen as the page draws it: every open window, the one shown last on
// top, with its controls in painting order.

#include "platform/application.hpp"
#include "platform/moments.hpp"

#include <string>
#include <vector>

namespace kite {

// `stacking` names the open windows from the bottom up. The text is one JSON
// object: {"windows":[{"name","caption","width","height","controls":[...]}]}
// with rectangles in twips, relative to the window's client area.
std::string viewJson(const Application& app, const std::vector<const Form*>& stacking);

// The moments of the story as one JSON array, oldest first: each
// {"kind","text","window","date":[year,month,day],"yes"}, the kind in the
// page's words ("text", "question", "answered", "messageBox"...).
std::string momentsJson(const std::vector<Moment>& moments);

}  // namespace kite
