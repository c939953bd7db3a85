// SPDX-License-Identifier: GPL-3.0-or-later
#include "romance/romance.hpp"

#include "romance/confession.hpp"
#include "romance/dates.hpp"
#include "romance/endings.hpp"
#include "romance/girl_events.hpp"
#include "romance/graduation.hpp"
#include "romance/telephone.hpp"

namespace kite {

// Registers every handler of the romance into the shared handler set by delegating to each part in
// turn.
void addRomance(MainWindowHandlers& handlers)
{
    // Hands the core the three turns that 回家 may take into the romance, in this order: ending the
    // school years, a doorbell visit and an incoming call.
    handlers.homecoming = {endSchoolYears, startDoorbellVisit, startIncomingCall};
    addGirlEvents(handlers);
    addGraduation(handlers);
    addTelephone(handlers);
    addDates(handlers);
    addConfession(handlers);
    addEndings(handlers);
}

}  // namespace kite
