// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The confession: the final call once the school years are over (steps 850
// to 856), the outcome it earns, and the seven confession scenes (steps 880
// to 949), each of which hands over to one of the endings.

#include "core/handlers.hpp"

#include <optional>

namespace kite {

namespace Scene {
inline constexpr SceneEntry FinalCall{850};
// The confession scenes, one for each outcome class from 1 to 7.
inline constexpr SceneEntry SheLovesHimToo{880};
inline constexpr SceneEntry SheReturnsHisFeelings{890};
inline constexpr SceneEntry LetUsGetToKnowEachOther{900};
inline constexpr SceneEntry TooSudden{910};
inline constexpr SceneEntry LetUsStayFriends{920};
inline constexpr SceneEntry SheHasABoyfriend{930};
inline constexpr SceneEntry OutrightRefusal{940};
}  // namespace Scene

class MainWindow;

// The outcome class, 1 (she loves him too) to 7 (outright refusal), of a
// confession total: the final score plus ten times the capped favour.
int outcomeClassForTotal(long long total);
// The confession scene of an outcome class; nothing for a class outside 1 to 7.
std::optional<SceneEntry> confessionScene(int outcomeClass);

// Caps favour at 100, sets outcomeClass from the total, and opens the scene
// of that class; the next Continue plays its first line.
void decideConfession(MainWindow& w);

void addConfession(MainWindowHandlers& handlers);

}  // namespace kite
