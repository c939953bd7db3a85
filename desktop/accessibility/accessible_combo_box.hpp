// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drop-down list with a name of its own, as a screen reader is told of it:
// its name is the name the window gave it and its value the chosen entry,
// which is also its description and the selected one of its list.
// (Qt's own interface on Linux gives the chosen entry as the name too, so a
// reader would say "100%" where the list is 窗口缩放.)

class QAccessibleInterface;
class QComboBox;

namespace kite {

QAccessibleInterface* namedComboBoxInterface(QComboBox* box);

}  // namespace kite
