// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hero in his room after the tutorial, with helpers that pick up the
// phone, dial a girl and play the call up to her answer.

#include "core/girls.hpp"
#include "tests/school/school_fixture.hpp"

#include <array>
#include <string>

namespace kite::testing {

class PhoneFixture : public SchoolFixture {
protected:
    // The list's entries by girl index 1 to 5, top to bottom.
    Control& entry(int girl)
    {
        const std::array<Control*, 5> entries = {&w().Image25, &w().Image26, &w().Image27,
                                                 &w().Image28, &w().Image29};
        return *entries.at(static_cast<std::size_t>(girl - 1));
    }
    Control& portrait(int girl) { return w().*girlByIndex(girl)->portrait; }
    std::string name(int girl) { return std::string(girlByIndex(girl)->name.source); }

    void knowEveryone()
    {
        state().schoolVisits = 50;
        state().streetWins = 50;
        state().shopVisits = 50;
        state().jobVisits = 50;
    }
    void openList() { click(w().Image4); }
    // Opens the list and picks the girl: the next Continue rings her.
    void dial(int girl)
    {
        openList();
        click(entry(girl));
    }
    // Rings her and plays the call up to her answer (steps 600 to 607).
    void callUntilAnswer(int girl, int answerRoll)
    {
        dial(girl);
        pressContinue(6);
        rnd({drawing(answerRoll, 3, 0)});
        pressContinue(2);
    }
    // A call that she accepts; the next Continue plays step 700.
    void callAndBeAccepted(int girl) { callUntilAnswer(girl, 1); }

    void expectRoomObjectsEnabled(bool enabled)
    {
        for (Control* c : {&w().Image2, &w().Image3, &w().Image4, &w().Image5, &w().Image6})
            EXPECT_EQ(c->enabled, enabled) << c->name;
    }
    // The room after a call or a date: 学校, 商店, 打工 and the objects are
    // back, 离家出走 is not, and nothing of the date is left on screen.
    void expectBackInTheRoom()
    {
        expectRoomObjectsEnabled(true);
        for (Control* c : {&w().Command2, &w().Command3, &w().Command4})
            EXPECT_TRUE(c->enabled) << c->name;
        EXPECT_FALSE(w().Command11.enabled) << "离家出走 waits for the next ordinary return home";
        EXPECT_FALSE(w().Command17.enabled);
        for (Control* c : {&w().Image19, &w().Image20, &w().Image21, &w().Image22, &w().Image23,
                           &w().Image30, &w().Image31, &w().Image32})
            EXPECT_FALSE(c->visible) << c->name;
        EXPECT_TRUE(w().Picture1.enabled);
        EXPECT_EQ(whyNotClickable(w(), w().Image4), "") << "the phone can be used again";
    }
};

}  // namespace kite::testing
