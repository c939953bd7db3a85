// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/scene_tables.hpp"

#include "core/go_home.hpp"
#include "core/new_game.hpp"
#include "core/save_load.hpp"
#include "core/system_panel.hpp"
#include "home/home.hpp"
#include "outings/outings.hpp"
#include "outings/part_time_job.hpp"
#include "outings/run_away.hpp"
#include "outings/shop.hpp"
#include "outings/street_fight.hpp"
#include "romance/confession.hpp"
#include "romance/dates.hpp"
#include "romance/endings.hpp"
#include "romance/girl_events.hpp"
#include "romance/graduation.hpp"
#include "romance/telephone.hpp"
#include "school/encounters.hpp"
#include "school/school_visit.hpp"
#include "school/study_week.hpp"

namespace kite {

namespace {

MainWindowHandlers build()
{
    MainWindowHandlers handlers;
    addNewGame(handlers);
    addSystemPanel(handlers);
    addSaveLoad(handlers);
    addHome(handlers);
    addGoHome(handlers);
    handlers.homecoming = {endSchoolYears, startDoorbellVisit, startIncomingCall};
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

const std::vector<NamedScene>& namedScenes()
{
    static const std::vector<NamedScene> scenes = {
        {"Tutorial", Scene::Tutorial},
        {"ShopAnswer", Scene::ShopAnswer},
        {"ShopFarewell", Scene::ShopFarewell},
        {"RunAwayAnswer", Scene::RunAwayAnswer},
        {"SettingOut", Scene::SettingOut},
        {"Thugs", Scene::Thugs},
        {"FightExchange", Scene::FightExchange},
        {"Spoils", Scene::Spoils},
        {"HomeAfterDefeat", Scene::HomeAfterDefeat},
        {"WorkWeek", Scene::WorkWeek},
        {"Call", Scene::Call},
        {"Date", Scene::Date},
        {"DateTalk", Scene::DateTalk},
        {"Announcement", Scene::Announcement},
        {"FinalCall", Scene::FinalCall},
        {"SheLovesHimToo", Scene::SheLovesHimToo},
        {"SheReturnsHisFeelings", Scene::SheReturnsHisFeelings},
        {"LetUsGetToKnowEachOther", Scene::LetUsGetToKnowEachOther},
        {"TooSudden", Scene::TooSudden},
        {"LetUsStayFriends", Scene::LetUsStayFriends},
        {"SheHasABoyfriend", Scene::SheHasABoyfriend},
        {"OutrightRefusal", Scene::OutrightRefusal},
        {"HappyEnding", Scene::HappyEnding},
        {"MarriageEnding", Scene::MarriageEnding},
        {"BreakUpEnding", Scene::BreakUpEnding},
        {"LifeAloneEnding", Scene::LifeAloneEnding},
        {"EndingAnimation", Scene::EndingAnimation},
        {"DoorbellVisit", Scene::DoorbellVisit},
        {"IncomingCall", Scene::IncomingCall},
        {"MorningEncounter", Scene::MorningEncounter},
        {"AfterSchoolEncounter", Scene::AfterSchoolEncounter},
        {"MeetingChunli", Scene::MeetingChunli},
        {"MeetingChenPei", Scene::MeetingChenPei},
        {"MeetingXiaomei", Scene::MeetingXiaomei},
        {"MeetingYueru", Scene::MeetingYueru},
    };
    return scenes;
}

const MainWindowHandlers& mainWindowHandlers()
{
    static const MainWindowHandlers handlers = build();
    return handlers;
}

}  // namespace kite
