// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scene engine behind 继续. A scene is written as a table of lines that
// starts at its named entry: its first line plays at the entry's step, each
// further line at the step after. Each press of 继续 moves the step on by one
// and plays the line registered there. A jump is one call,
// goTo(w, Scene::FinalCall); each scene's entry has its name in namespace
// Scene, beside the table that owns it.

#include <string_view>
#include <vector>

namespace kite {

class MainWindow;
struct GameState;

using Action = void (*)(MainWindow&);
using Condition = bool (*)(const GameState&);

// The first step of a scene: the step its table plays first.
struct SceneEntry {
    int firstStep = 0;
    bool operator==(const SceneEntry&) const = default;
};

// One line of a scene: what one press of 继续 plays. A line with a condition
// plays `action` when it holds and `otherwise` when it does not.
struct SceneLine {
    SceneLine(Action action) : action(action) {}
    SceneLine(Condition when, Action action, Action otherwise)
        : when(when),
          action(action),
          otherwise(otherwise)
    {}

    void play(MainWindow& w) const;

    Condition when = nullptr;
    Action action = nullptr;
    Action otherwise = nullptr;
};

// A scene as it is written: its name, its entry, and its lines in order.
struct SceneTable {
    std::string_view name;
    SceneEntry entry;
    std::vector<SceneLine> lines;
};

// One registered step: the scene it belongs to and the line played there.
struct SceneStep {
    int step = 0;
    std::string_view scene;
    SceneLine line;
};

// A scene's name and entry, as registered with its table.
struct NamedScene {
    std::string_view name;
    SceneEntry entry;
};

// Every scene of the main window, by step.
class SceneEngine {
public:
    // Registers the scene's lines from its entry on.
    void add(const SceneTable& scene);

    // One press of 继续: the step moves on by one, and the line registered
    // there plays; at a step without one nothing else happens.
    void playNextStep(MainWindow& w) const;

    // Sorted by step. Two scenes that claim one step are a fault of the
    // tables; the one registered first would play.
    const std::vector<SceneStep>& steps() const { return steps_; }
    // Every scene in the order registered.
    const std::vector<NamedScene>& scenes() const { return scenes_; }

private:
    std::vector<SceneStep> steps_;
    std::vector<NamedScene> scenes_;
};

// The next press of 继续 plays `scene`. 继续 itself is left as it is.
void goTo(MainWindow& w, SceneEntry scene);
// Whether the next press of 继续 plays `scene`.
bool nextPressPlays(const GameState& s, SceneEntry scene);

}  // namespace kite
