// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the four first meetings with a girl share at their end.

#include <string_view>

namespace kite {

class MainWindow;
class Control;

// She says goodbye and her portrait goes; she now counts `metScore` towards
// the five that open the girls' own visits and calls. 回家 is the way on.
void partAfterFirstMeeting(MainWindow& w, std::string_view farewell, Control& portrait,
                           int metScore);

}  // namespace kite
