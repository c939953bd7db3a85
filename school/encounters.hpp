// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scripted meetings at school: 春丽 on the twentieth visit (steps 1300 to
// 1314), and once all girls are known, a girl on the way to school (1200 to
// 1206) or after the study week (1210 to 1217).

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry MorningEncounter{1200};
inline constexpr SceneEntry AfterSchoolEncounter{1210};
inline constexpr SceneEntry MeetingChunli{1300};
}  // namespace Scene

void addSchoolEncounters(MainWindowHandlers& handlers);

}  // namespace kite
