#include "core/handlers.hpp"

#include "core/calendar.hpp"
#include "core/go_home.hpp"
#include "core/new_game.hpp"
#include "core/save_load.hpp"
#include "core/system_panel.hpp"
#include "home/home.hpp"
#include "outings/outings.hpp"
#include "romance/confession.hpp"
#include "romance/dates.hpp"
#include "romance/endings.hpp"
#include "romance/girl_events.hpp"
#include "romance/graduation.hpp"
#include "romance/telephone.hpp"
#include "school/encounters.hpp"
#include "school/school_visit.hpp"
#include "school/study_week.hpp"

#include <algorithm>

namespace kite {

void MainWindowHandlers::addScene(const std::vector<SceneBranch>& branches)
{
    scenes.insert(scenes.end(), branches.begin(), branches.end());
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const SceneBranch& a, const SceneBranch& b) { return a.step < b.step; });
}

namespace {

MainWindowHandlers build()
{
    MainWindowHandlers handlers;
    addNewGame(handlers);
    addSystemPanel(handlers);
    addSaveLoad(handlers);
    addHome(handlers);
    addGoHome(handlers);
    addSchoolVisit(handlers);
    addStudyWeek(handlers);
    addSchoolEncounters(handlers);
    addOutings(handlers);
    addGirlEvents(handlers);
    addGraduation(handlers);
    addTelephone(handlers);
    addDates(handlers);
    addConfession(handlers);
    addEndings(handlers);
    return handlers;
}

}  // namespace

const MainWindowHandlers& mainWindowHandlers()
{
    static const MainWindowHandlers handlers = build();
    return handlers;
}

}  // namespace kite
