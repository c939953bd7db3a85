// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/handlers.hpp"

#include <algorithm>

namespace kite {

void MainWindowHandlers::addScene(const std::vector<SceneBranch>& branches)
{
    scenes.insert(scenes.end(), branches.begin(), branches.end());
    // The stable sort orders branches by step alone, so branches that share a step keep the order
    // in which they were added, earliest call first.
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const SceneBranch& a, const SceneBranch& b) { return a.step < b.step; });
}

}  // namespace kite
