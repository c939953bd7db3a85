// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six courses of the 课程 frame: which abilities a week of each one
// trains and strains, and the lines of its good and bad days.

#include "core/game_state.hpp"
#include "platform/phrase.hpp"

#include <array>
#include <string_view>

namespace kite {

// An ability a course loads into a working copy; nullptr where it loads none.
using Ability = int GameState::*;

struct Course {
    std::string_view button;  // Command5 to Command10
    std::string_view caption;
    int id;
    Template startText;
    Ability gainA;
    Ability gainB;
    Ability lossA;
    Ability lossB;
    Template goodText;
    Template badText;
};

extern const std::array<Course, 6> CourseTable;

// The row of a course code; nullptr for a code no course has.
const Course* courseById(int id);

}  // namespace kite
