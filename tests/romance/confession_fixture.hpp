// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A hero at the end of his school years who phones a girl to confess: the
// score he graduates with, the favour he has earned and the girl he calls are
// the test's to choose.

#include "tests/school/school_fixture.hpp"

#include <array>

namespace kite::testing {

// Girl index 1 to 5: her name, her entry in the phone list and her portrait.
struct GirlSeen {
    const char* name;
    Control MainWindow::*listEntry;
    Control MainWindow::*portrait;
};

inline const std::array<GirlSeen, 5> girlsSeen = {{
    {"灵儿", &MainWindow::Image25, &MainWindow::Image23},
    {"丽", &MainWindow::Image26, &MainWindow::Image19},
    {"月如", &MainWindow::Image27, &MainWindow::Image22},
    {"佩", &MainWindow::Image28, &MainWindow::Image21},
    {"小美", &MainWindow::Image29, &MainWindow::Image20},
}};

inline const GirlSeen& girlSeen(int index)
{
    return girlsSeen.at(static_cast<std::size_t>(index - 1));
}

class ConfessionFixture : public SchoolFixture {
protected:
    // Comes home from school in July 2002 with the given final score (all of
    // it intellect and the 30 stamina the telephone asks for) and plays the
    // announcement up to the moment the hero may phone.
    void graduate(int score, int favour)
    {
        atSchool();
        GameState& s = state();
        s.year = 2002;
        s.month = 7;
        s.day = 2;
        s.stamina = 30;
        s.intellect = score - 30;
        s.martial = s.charm = s.looks = s.temperament = s.cultivation = s.sociability = 0;
        s.maturity = 0;
        s.favour = favour;
        // Every girl's number is known.
        s.schoolVisits = s.streetWins = s.shopVisits = s.jobVisits = 50;
        goHome();
        pressContinue(4);
        ASSERT_EQ(s.step, 803);
        ASSERT_EQ(s.finalScore, score);
    }
    // Picks the girl in the phone list; the first Continue rings.
    void phone(int girl)
    {
        click(w().Image4);
        click(w().*girlSeen(girl).listEntry);
        pressContinue();
        ASSERT_EQ(state().step, 849) << "the ringing hands over to the final call";
    }
    // Plays the final call, steps 850 to 856, with the backdrop draw of the
    // confession scene (1, 2 or 3).
    void playFinalCall(int backdrop = 1)
    {
        pressContinue(6);
        rnd({drawing(backdrop, 3, 1)});
        pressContinue();
    }
    void confess(int score, int favour, int girl, int backdrop = 1)
    {
        graduate(score, favour);
        phone(girl);
        playFinalCall(backdrop);
    }

    // The portraits and backdrops that are visible.
    std::vector<std::string> scenePictures()
    {
        std::vector<std::string> names;
        for (Control* c : {&w().Image19, &w().Image20, &w().Image21, &w().Image22, &w().Image23,
                           &w().Image30, &w().Image31, &w().Image32})
            if (c->visible)
                names.push_back(c->name);
        return names;
    }
};

}  // namespace kite::testing
