// SPDX-License-Identifier: GPL-3.0-or-later
#include "school/study_week.hpp"

#include "core/calendar.hpp"
#include "core/main_window.hpp"
#include "school/course_table.hpp"
#include "school/encounters.hpp"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kite {

namespace {

struct StudyDay {
    Control MainWindow::*timer;
    int GameState::*roll;
    Template label;
};

const std::array<StudyDay, 5> days = {{
    {&MainWindow::Timer1, &GameState::studyRoll1, T("study_week.day_1", " 第一日:")},
    {&MainWindow::Timer2, &GameState::studyRoll2, T("study_week.day_2", " 第二日:")},
    {&MainWindow::Timer3, &GameState::studyRoll3, T("study_week.day_3", " 第三日:")},
    {&MainWindow::Timer4, &GameState::studyRoll4, T("study_week.day_4", " 第四日:")},
    {&MainWindow::Timer5, &GameState::studyRoll5, T("study_week.day_5", " 第五日:")},
}};

void startTimer(Control& timer)
{
    timer.setInterval(1000);
    timer.setTimerEnabled(true);
}

// The day's line of the course booked: the words kept for the week, and
// the course's own template for them when the booking still names it.
PhraseArg lessonLine(const GameState& s, bool good)
{
    const std::string& said = good ? s.courseGoodText : s.courseBadText;
    const Course* course = courseById(s.courseId);
    if (!course)
        return verbatim("lesson", said);
    return term("lesson", phrase(good ? course->goodText : course->badText), said);
}

// Draws the day and moves the working copies; returns the day and its line
// as arguments. Both gains or both losses are drawn even when the course
// loaded only one copy, so the draws of a week do not depend on the course.
std::vector<PhraseArg> lesson(MainWindow& w, const StudyDay& day)
{
    GameState& s = w.state;
    s.*day.roll = w.draw(3, 1);
    const bool good = s.*day.roll <= 2;
    if (good) {
        s.courseGainA += w.draw(3, 1);
        s.courseGainB += w.draw(3, 1);
    } else {
        s.courseLossA -= w.draw(3, 2);
        s.courseLossB -= w.draw(2, 1);
    }
    return {term("day", day.label), lessonLine(s, good)};
}

template <std::size_t Day>
void studyDay(MainWindow& w)
{
    static_assert(Day + 1 < days.size(), "day five ends the week instead");
    w.say(T("study_week.day", "{day}{lesson}"), lesson(w, days[Day]));
    (w.*days[Day].timer).setTimerEnabled(false);
    advanceDays(w, 1);
    startTimer(w.*days[Day + 1].timer);
}

// Only the copies the booked course loaded go back; the others hold
// whatever an earlier week left in them.
void writeBack(GameState& s)
{
    const Course* course = courseById(s.courseId);
    if (!course)
        return;
    const std::array<std::pair<Ability, int GameState::*>, 4> copies = {{
        {course->gainA, &GameState::courseGainA},
        {course->gainB, &GameState::courseGainB},
        {course->lossA, &GameState::courseLossA},
        {course->lossB, &GameState::courseLossB},
    }};
    for (const auto& [ability, copy] : copies)
        if (ability)
            s.*ability = s.*copy;
}

void lastStudyDay(MainWindow& w)
{
    GameState& s = w.state;
    w.say(T("study_week.last_day", "{day}{lesson}\r\n学习好辛苦,赶快回家休息吧!"),
          lesson(w, days[4]));
    w.Timer5.setTimerEnabled(false);
    advanceDays(w, 1);
    writeBack(s);
    s.stamina -= w.draw(10, 5);
    if (s.schoolDraw == 10 && s.girlsMet >= 5) {
        w.say(T("study_week.last_study_day", "hi!"));
        w.startScene(Scene::AfterSchoolEncounter);
        return;
    }
    MainWindow::enable(w.Command1);
}

}  // namespace

void startStudyWeek(MainWindow& w)
{
    startTimer(w.Timer1);
}

void addStudyWeek(MainWindowHandlers& handlers)
{
    handlers.ticks.emplace("Timer1", studyDay<0>);
    handlers.ticks.emplace("Timer2", studyDay<1>);
    handlers.ticks.emplace("Timer3", studyDay<2>);
    handlers.ticks.emplace("Timer4", studyDay<3>);
    handlers.ticks.emplace("Timer5", lastStudyDay);
}

}  // namespace kite
