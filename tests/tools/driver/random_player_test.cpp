// A random player: clicks only what a player could click, lets time pass now
// and then, and checks after every action that the game keeps its rules.

#include "core/calendar.hpp"
#include "core/main_window.hpp"
#include "platform/hit_test.hpp"
#include "tools/driver/driver.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <random>

namespace kite {
namespace {

// Ten seeds of ten thousand actions: about a hundred thousand actions in
// every run of the suite, half of them in games that start in the last term.
constexpr int actionsPerSeed = 10000;

std::vector<std::string> clickableTargets(Application& app)
{
    std::vector<std::string> targets;
    for (Form* form : app.openWindows())
        for (Control* c : form->controls())
            if (c->kind != ControlKind::Timer && whyNotClickable(*form, *c).empty())
                targets.push_back(form->name + "." + c->name);
    return targets;
}

int runningTimers(const Form& form)
{
    int running = 0;
    for (const Control* c : form.controls())
        if (c->kind == ControlKind::Timer && c->timerRunning())
            ++running;
    return running;
}

// The player saves and loads: each one plays in a folder of its own.
class RandomPlayerTest : public ::testing::TestWithParam<unsigned> {
protected:
    void SetUp() override
    {
        previous_ = std::filesystem::current_path();
        folder_ =
            std::filesystem::temp_directory_path() /
            ("kite-random-player-" + std::to_string(GetParam()) + "-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        std::filesystem::current_path(folder_);
    }
    void TearDown() override
    {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path folder_;
};

TEST_P(RandomPlayerTest, KeepsTheRulesWhateverIsClicked)
{
    std::mt19937 choices(GetParam());
    auto driver = std::make_unique<Driver>();
    driver->execute("seed " + std::to_string(GetParam()));
    int games = 0;
    int furthest = 0;
    bool movedOn = false;
    bool reachedTheEnd = false;
    for (int action = 0; action < actionsPerSeed; ++action) {
        Application& app = driver->application();
        if (app.ended()) {
            // The player quit or finished: start the program again.
            driver = std::make_unique<Driver>();
            ++games;
            movedOn = false;
            continue;
        }
        if (app.find("Form2"))
            driver->execute("name 小明");  // for the name box the title window may open
        const auto targets = clickableTargets(app);
        if (targets.empty() || choices() % 4 == 0) {
            ASSERT_EQ(driver->execute("advance 1000"), R"({"ok":true})");
        } else {
            const std::string& target = targets[choices() % targets.size()];
            // Quitting from the startup window is allowed, but not too often.
            if (target == "Form1.Command2" && choices() % 10 != 0)
                continue;
            ASSERT_EQ(driver->execute("click " + target), R"({"ok":true})") << target;
        }

        const auto open = driver->application().openWindows();
        for (const Form* form : open)
            reachedTheEnd = reachedTheEnd || form->name == "Form5" || form->name == "Form6";
        ASSERT_LE(open.size(), 1u) << "after action " << action;
        if (auto* main = dynamic_cast<MainWindow*>(driver->application().find("Form4"))) {
            // Half of the players start in their last school term, knowing
            // every girl, so visits, calls, graduation and endings come up.
            if (GetParam() % 2 == 0 && !movedOn) {
                for (const char* line :
                     {"set year 2002", "set month 4", "set girlsMet 5", "set schoolVisits 50",
                      "set streetWins 50", "set shopVisits 50", "set jobVisits 50"})
                    ASSERT_EQ(driver->execute(line), R"({"ok":true})");
                showDateLabel(*main);  // set is a debugging aid: it leaves the label alone
                movedOn = true;
            }
            const GameState& s = main->state;
            ASSERT_GE(s.day, 1);
            ASSERT_LE(s.day, 30);
            ASSERT_GE(s.month, 1);
            ASSERT_LE(s.month, 12);
            ASSERT_LE(runningTimers(*main), 1)
                << "only one timer of the main window runs at a time";
            furthest = std::max(furthest, s.year * 10000 + s.month * 100 + s.day);
            ASSERT_EQ(main->time.text,
                      num(s.year) + " 年 " + num(s.month) + " 月 " + num(s.day) + " 日");
        }
    }
    RecordProperty("games", games);
    // Time must really pass in these games, or the rules were barely tested.
    EXPECT_GE(furthest, 19991001);
    RecordProperty("furthest", furthest);
    RecordProperty("reachedTheEnd", reachedTheEnd);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, ::testing::Range(1u, 11u));

}  // namespace
}  // namespace kite
