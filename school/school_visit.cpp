// SPDX-License-Identifier: GPL-3.0-or-later
#include "school/school_visit.hpp"

#include "core/main_window.hpp"
#include "school/course_table.hpp"
#include "school/encounters.hpp"
#include "school/study_week.hpp"

#include <array>
#include <cstddef>

namespace kite {

namespace {

void enterSchool(MainWindow& w)
{
    // Below 30 stamina the visit is refused before anything is counted or drawn.
    if (tooTiredToGo(w, 30, T("school_visit.too_tired", "好像太累了,还是先休息一下吧!")))
        return;
    GameState& s = w.state;
    ++s.schoolVisits;
    // A draw of 1 to 10 decides this visit's meeting: 5 meets a girl on the way in below, and 10
    // is checked again when the study week ends, for the walk home; both also need at least five
    // girls met.
    s.schoolDraw = w.draw(10, 1);
    MainWindow::show(w.Image8);
    MainWindow::disable(w.outingButtons());
    MainWindow::disable(w.Command11);
    // The twentieth visit comes first, whatever the draw: 50 and up never
    // equals 20 again, so 春丽 is met once, and it lists her on the phone.
    if (s.schoolVisits == 20) {
        s.schoolVisits = 50;
        w.say(T("school_visit.enter_school.1", "来到学校."));
        w.startScene(Scene::MeetingChunli);
        return;
    }
    if (s.schoolDraw == 5 && s.girlsMet >= 5) {
        w.say(T("school_visit.enter_school.2", "咦?前面的好像..."));
        w.startScene(Scene::MorningEncounter);
        return;
    }
    openCourseChoice(w);
}

// The course's abilities are copied into the working fields, which the study week moves day by day
// and writes back only for the members the course names; a null member leaves that copy as an
// earlier week left it. The course code and line texts are stored so the week can find the row
// again.
void bookCourse(MainWindow& w, const Course& course)
{
    GameState& s = w.state;
    // The frame stays enabled; its buttons do not until the next school day.
    MainWindow::disable(w.Command1);
    MainWindow::disable(w.courseButtons());
    s.courseId = course.id;
    w.say(course.startText);
    if (course.gainA)
        s.courseGainA = s.*course.gainA;
    if (course.gainB)
        s.courseGainB = s.*course.gainB;
    if (course.lossA)
        s.courseLossA = s.*course.lossA;
    if (course.lossB)
        s.courseLossB = s.*course.lossB;
    s.courseGoodText = course.goodText.source;
    s.courseBadText = course.badText.source;
    startStudyWeek(w);
}

// One plain function per row, because a click handler takes an Action and not a row index.
template <std::size_t Row>
void book(MainWindow& w)
{
    bookCourse(w, CourseTable[Row]);
}

constexpr std::array<Action, 6> bookers = {book<0>, book<1>, book<2>, book<3>, book<4>, book<5>};
// Keeps the boosters in step with the table, so every row has a button handler.
static_assert(bookers.size() == CourseTable.size());

}  // namespace

// Called for the ordinary day and also after walking in with a girl, whose scene then disables the
// outings again.
void openCourseChoice(MainWindow& w)
{
    MainWindow::enable(w.Frame1);
    MainWindow::enable(w.Command1);
    MainWindow::enable(w.courseButtons());
    w.say(T("school_visit.open_course_choice",
            "这里是学校,和灵儿可是同班呢!\r\n(单击右方<课程>中的选项,来安排学习内容!)"));
}

void addSchoolVisit(MainWindowHandlers& handlers)
{
    handlers.clicks.emplace("Command3", enterSchool);
    // Keyed by each row's button name, so a button and its booker share the row index.
    for (std::size_t row = 0; row < CourseTable.size(); ++row)
        handlers.clicks.emplace(std::string(CourseTable[row].button), bookers[row]);
}

}  // namespace kite
