// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game past the tutorial, with the hero in his room, a virtual clock for
// the study week, and helpers that turn the outcomes a test wants into the
// Rnd values that produce them.

#include "platform/virtual_clock.hpp"
#include "tests/support/game_fixture.hpp"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace kite::testing {

// The Rnd value for which Int(Rnd * k + b) gives `value`.
constexpr double drawing(int value, int k, int b)
{
    return (value - b + 0.5) / k;
}

// One study day as the draws decide it: a good day with its two gains
// (1 to 3 each), or a bad day with its two losses (2 to 4, then 1 or 2).
struct StudyDayDraws {
    bool good;
    int first;
    int second;
};

constexpr StudyDayDraws goodDay(int gainA = 2, int gainB = 2)
{
    return {true, gainA, gainB};
}
constexpr StudyDayDraws badDay(int lossA = 3, int lossB = 1)
{
    return {false, lossA, lossB};
}

inline const std::array<std::string, 5> dayLabels = {
    " 第一日:", " 第二日:", " 第三日:", " 第四日:", " 第五日:"};

class SchoolFixture : public GameFixture {
protected:
    SchoolFixture() { playTutorial(); }

    void queueSchoolDraw(int schoolDraw) { rnd({drawing(schoolDraw, 10, 1)}); }
    void queueHomeDraw(int homeDraw) { rnd({drawing(homeDraw, 15, 1)}); }
    void queueGirl(int index) { rnd({drawing(index, 5, 1)}); }
    void queueDay(const StudyDayDraws& day)
    {
        if (day.good)
            rnd({drawing(1, 3, 1), drawing(day.first, 3, 1), drawing(day.second, 3, 1)});
        else
            rnd({drawing(3, 3, 1), drawing(day.first, 3, 2), drawing(day.second, 2, 1)});
    }

    // Presses 学校 with the given draw for the day's encounter.
    void goToSchool(int schoolDraw = 1)
    {
        queueSchoolDraw(schoolDraw);
        click(w().Command3);
    }
    // Queues the draws of a week and its stamina cost, books the course and
    // lets the five days play.
    void studyWeek(Control& course, std::initializer_list<StudyDayDraws> days, int staminaCost = 10)
    {
        for (const StudyDayDraws& day : days)
            queueDay(day);
        rnd({drawing(staminaCost, 10, 5)});
        click(course);
        clock.advance(5000);
    }
    void goHome(int homeDraw = 1)
    {
        queueHomeDraw(homeDraw);
        click(w().Command1);
    }
    // Stands at school on an ordinary day as if he had just come in.
    void atSchool() { goToSchool(1); }

    VirtualClock clock{app};
};

}  // namespace kite::testing
