// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scene.hpp"

#include "core/main_window.hpp"

namespace kite {

namespace {

// Continue adds one to the step before it looks for a branch, so a scene
// is entered by leaving the step just short of its first one.
int stepBefore(SceneEntry scene)
{
    return scene.firstStep - 1;
}

}  // namespace

void goTo(MainWindow& w, SceneEntry scene)
{
    w.state.step = stepBefore(scene);
}

bool nextPressPlays(const GameState& s, SceneEntry scene)
{
    return s.step == stepBefore(scene);
}

}  // namespace kite
