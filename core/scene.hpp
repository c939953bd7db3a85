// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scene flow by name. Each scene's first step has a name beside the table
// that owns it, in namespace Scene, and a jump is one call:
// goTo(w, Scene::FinalCall).

#include <string_view>

namespace kite {

class MainWindow;
struct GameState;

// The first step of a scene: the step its table plays first.
struct SceneEntry {
    int firstStep = 0;
    bool operator==(const SceneEntry&) const = default;
};

// The next press of Continue plays `scene`. Continue itself is left as it is.
void goTo(MainWindow& w, SceneEntry scene);
// Whether the next press of Continue plays `scene`.
bool nextPressPlays(const GameState& s, SceneEntry scene);

// A scene entry with its name, for the tables that list them.
struct NamedScene {
    std::string_view name;
    SceneEntry entry;
};

}  // namespace kite
