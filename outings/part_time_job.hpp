// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 打工 (Command4): a week of part-time work for a wage drawn for the week
// (steps 550 to 557); the third job meets 孙小美 instead (steps 1400 to 1412).

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry WorkWeek{550};
inline constexpr SceneEntry MeetingXiaomei{1400};
}  // namespace Scene

void addPartTimeJob(MainWindowHandlers& handlers);

}  // namespace kite
