// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/scene_tables.hpp"

#include "core/core.hpp"
#include "home/home.hpp"
#include "outings/outings.hpp"
#include "romance/romance.hpp"
#include "school/school.hpp"

namespace kite {

namespace {

// Each feature adds its clicks, ticks and scene tables into one shared set, in this fixed order.
MainWindowHandlers build()
{
    MainWindowHandlers handlers;
    addCore(handlers);
    addHome(handlers);
    addSchool(handlers);
    addOutings(handlers);
    addRomance(handlers);
    return handlers;
}

}  // namespace

const MainWindowHandlers& mainWindowHandlers()
{
    // A function-local static: it is built on the first call only, and every caller gets the same
    // tables after that.
    static const MainWindowHandlers handlers = build();
    return handlers;
}

}  // namespace kite
