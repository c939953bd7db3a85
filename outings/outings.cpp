// SPDX-License-Identifier: GPL-3.0-or-later
#include "outings/outings.hpp"

#include "outings/part_time_job.hpp"
#include "outings/run_away.hpp"
#include "outings/shop.hpp"
#include "outings/street_fight.hpp"

namespace kite {

// Each outing registers its own click, timer and scene handlers; this only calls them one after
// another.
void addOutings(MainWindowHandlers& handlers)
{
    addShop(handlers);
    addPartTimeJob(handlers);
    addRunAway(handlers);
    addStreetFight(handlers);
}

}  // namespace kite
