// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/scene.hpp"

#include "core/main_window.hpp"

#include <algorithm>

namespace kite {

namespace {

// 继续 adds one to the step before it looks for a line, so a scene is
// entered by leaving the step just short of its first one.
int stepBefore(SceneEntry scene)
{
    return scene.firstStep - 1;
}

bool earlier(const SceneStep& a, const SceneStep& b)
{
    return a.step < b.step;
}

}  // namespace

void SceneLine::play(MainWindow& w) const
{
    if (!when || when(w.state))
        action(w);
    else
        otherwise(w);
}

void SceneEngine::add(const SceneTable& scene)
{
    int step = scene.entry.firstStep;
    for (const SceneLine& line : scene.lines)
        steps_.push_back({step++, scene.name, line});
    std::stable_sort(steps_.begin(), steps_.end(), earlier);
    scenes_.push_back({scene.name, scene.entry});
}

void SceneEngine::playNextStep(MainWindow& w) const
{
    const int step = ++w.state.step;
    const auto found =
        std::lower_bound(steps_.begin(), steps_.end(), step,
                         [](const SceneStep& s, int wanted) { return s.step < wanted; });
    if (found != steps_.end() && found->step == step)
        found->line.play(w);
}

void goTo(MainWindow& w, SceneEntry scene)
{
    w.state.step = stepBefore(scene);
}

bool nextPressPlays(const GameState& s, SceneEntry scene)
{
    return s.step == stepBefore(scene);
}

}  // namespace kite
