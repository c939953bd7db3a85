// SPDX-License-Identifier: GPL-3.0-or-later
#include "school/school.hpp"

#include "school/encounters.hpp"
#include "school/school_visit.hpp"
#include "school/study_week.hpp"

namespace kite {

// Each part adds its own entries: the school visit its clicks, the study week its timer ticks, the
// encounters their scenes.
void addSchool(MainWindowHandlers& handlers)
{
    addSchoolVisit(handlers);
    addStudyWeek(handlers);
    addSchoolEncounters(handlers);
}

}  // namespace kite
