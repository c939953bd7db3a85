// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new game in the main window, driven directly through the core with
// scripted draws, name box and media.

#include "core/calendar.hpp"
#include "core/main_window.hpp"
#include "game/windows.hpp"
#include "platform/application.hpp"
#include "platform/hit_test.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace kite::testing {

class GameFixture : public ::testing::Test {
protected:
    explicit GameFixture(std::string playerName = "小明")
    {
        scripted.inputBox.answer(std::move(playerName));
        app.start("Form4");
        window = dynamic_cast<MainWindow*>(app.find("Form4"));
    }

    GameState& state() { return window->state; }
    MainWindow& w() { return *window; }

    // Queues the next values of Rnd.
    void rnd(std::initializer_list<double> values)
    {
        for (double v : values)
            scripted.random.push(v);
    }
    // Clicks a control as a player would: fails the test when a player
    // could not reach it.
    void click(Control& control)
    {
        const std::string why = whyNotClickable(*window, control);
        ASSERT_EQ(why, "") << "cannot click " << control.name;
        ++clicks;
        app.click(*window, control);
    }
    void pressContinue(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            click(window->Command17);
    }
    // Plays the opening question and the whole tutorial: the hero stands in
    // his room with the outing buttons enabled.
    void playTutorial()
    {
        pressContinue();         // step 1: the question
        click(window->Option1);  // "是"
        pressContinue(22);       // steps 2 and 100 to 120
    }
    std::vector<std::string> mediaCommands()
    {
        std::vector<std::string> commands;
        for (const MediaCall& call : scripted.media.calls)
            commands.push_back(call.command);
        scripted.media.calls.clear();
        return commands;
    }

    ScriptedPlatform scripted;
    Application app{scripted.platform, makeWindow};
    MainWindow* window = nullptr;

    // Every moment the game told from its start, with the number of clicks
    // made by then: a moment told during a click carries that click's number.
    struct Told {
        int clicks = 0;
        Moment moment;
    };
    std::vector<Told> told;
    int clicks = 0;
    Signal<const Moment&>::Connection listening = app.moments.connect([this](const Moment& m) {
        told.push_back({clicks, m});
    });
};

}  // namespace kite::testing
