// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A new game in the main window, played as the Qt host plays it: every
// click goes through a StepHistory, a message box or a change of window
// makes it forget, and a virtual clock runs the timers. It plays in a
// scratch folder of its own, since the player may save.

#include "core/main_window.hpp"
#include "game/windows.hpp"
#include "platform/application.hpp"
#include "platform/hit_test.hpp"
#include "platform/virtual_clock.hpp"
#include "play/step_history.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kite::testing {

class SteppingHost : public Host {
public:
    explicit SteppingHost(StepKeeper& steps) : steps_(steps) {}
    void windowShown(Form&) override { steps_.forget(); }
    void windowClosed(Form&) override { steps_.forget(); }
    void messageBox(std::string_view text) override
    {
        steps_.forget();
        boxes.emplace_back(text);
    }
    std::vector<std::string> boxes;

private:
    StepKeeper& steps_;
};

class ScratchFolder {
public:
    ScratchFolder() : previous_(std::filesystem::current_path())
    {
        folder_ = std::filesystem::temp_directory_path() /
                  ("kite-steps-" + std::to_string(::getpid()) + "-" + std::to_string(++count_));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    ~ScratchFolder()
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return folder_; }

private:
    static inline int count_ = 0;
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

class StepFixture : public ::testing::Test {
protected:
    explicit StepFixture(std::size_t depth = StepHistory::defaultDepth) : steps(depth)
    {
        names.answer("小明");
        app.start("Form4");
        clock.sync();
    }

    MainWindow& w()
    {
        auto* window = dynamic_cast<MainWindow*>(app.find("Form4"));
        EXPECT_NE(window, nullptr);
        return *window;
    }
    GameState& state() { return w().state; }

    // A click as the player makes it: fails the test when he could not.
    void click(Control& control)
    {
        ASSERT_EQ(whyNotClickable(w(), control), "") << "cannot click " << control.name;
        steps.beforeAction(w(), &control);
        app.click(w(), control);
        steps.afterAction();
        clock.sync();
    }
    void pressContinue(int times = 1)
    {
        for (int i = 0; i < times; ++i)
            click(w().Command17);
    }
    void advance(int ms)
    {
        clock.advance(ms);
        clock.sync();
    }
    bool back()
    {
        const bool stepped = steps.stepBack(w());
        clock.sync();
        return stepped;
    }
    bool forward()
    {
        const bool stepped = steps.stepForward(w());
        clock.sync();
        return stepped;
    }
    WindowSnapshot now() { return takeSnapshot(w()); }

    // The opening question answered 是 and the tutorial: in the room.
    void playTutorial()
    {
        pressContinue();
        click(w().Option1);
        pressContinue(22);
    }

    ScratchFolder folder;
    StepHistory steps;
    ScriptedRandom random;
    ScriptedInputBox names;
    RecordingMedia media;
    SteppingHost host{steps};
    Platform platform{random, names, media, host};
    Application app{platform, makeWindow};
    VirtualClock clock{app};
};

}  // namespace kite::testing
