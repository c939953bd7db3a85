// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four ending texts after the confession (steps 950, 951, 953, 955) and
// the hand-over to the ending animation window (step 960).

#include "core/handlers.hpp"

namespace kite {

namespace Scene {
inline constexpr SceneEntry HappyEnding{950};
inline constexpr SceneEntry MarriageEnding{951};
inline constexpr SceneEntry BreakUpEnding{953};
inline constexpr SceneEntry LifeAloneEnding{955};
inline constexpr SceneEntry EndingAnimation{960};
}  // namespace Scene

class MainWindow;

// Clears the picture area back to the room; the next Continue hands over to
// the ending animation.
void closeEnding(MainWindow& w);

void addEndings(MainWindowHandlers& handlers);

}  // namespace kite
