// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The five girls and what every feature that meets them shares: a girl by
// index (1 灵儿, 2 丽, 3 月如, 4 佩, 5 小美), the girl of a visit, a call or
// a meeting on the way to school, the end of such an event, and the parting
// after a first meeting.

#include "core/main_window.hpp"

#include <string_view>

namespace kite {

struct Girl {
    Template name;  // the short name her lines begin with
    Control MainWindow::*portrait;
};

// The girl of an index from 1 to 5; nullptr for any other number.
const Girl* girlByIndex(int index);
// The girl whose short name this is; nullptr for none.
const Girl* girlNamed(std::string_view name);

// Makes the girl of the index the one who speaks; false for no such girl.
bool setSceneGirl(MainWindow& w, int index);
// Draws one of the five girls with equal chances, shows her portrait and
// makes her the girl of the scene.
void pickEventGirl(MainWindow& w);
// Closes a visit, a call or a meeting: one day passes, the portraits go,
// the room and 学校, 商店, 打工 come back (离家出走 does not).
void endGirlEvent(MainWindow& w);

// She says goodbye and her portrait goes; she now counts `metScore` towards
// the five that open the girls' own visits and calls. 回家 is the way on.
void partAfterFirstMeeting(MainWindow& w, const Template& farewell, Control& portrait,
                           int metScore);

}  // namespace kite
