// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a screen reader calls each control: buttons, options, frames and
// labels their caption, text boxes their text, pictures their tooltip; the
// game's description of the control where these are empty.

#include "platform/view_model.hpp"

#include <QString>

class QWidget;

namespace kite {

// Empty only for a control that shows nothing and is described nowhere.
QString accessibleName(const ControlView& control);

// What a screen reader calls a window: its title, and the game's description
// of it when it has one (two windows may share a title).
QString accessibleWindowName(const WindowModel& window);

// Gives the control's widget its name; a changed name (a new text in the
// message panel) is what screen readers announce.
void updateAccessibleName(QWidget& widget, const ControlView& control);

}  // namespace kite
