// SPDX-License-Identifier: GPL-3.0-or-later
// How fast the headless game plays: the tutorial, one press of 继续, a
// study week and a whole three-year game on the virtual clock, and the
// driver's full dump.

#include "core/main_window.hpp"
#include "game/windows.hpp"
#include "platform/application.hpp"
#include "platform/hit_test.hpp"
#include "platform/virtual_clock.hpp"
#include "tools/driver/driver.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <benchmark/benchmark.h>

#include <memory>

namespace kite {
namespace {

struct NewGame {
    NewGame()
    {
        scripted.inputBox.answer("小明");
        app.start("Form4");
        w = dynamic_cast<MainWindow*>(app.find("Form4"));
    }
    void press(int times)
    {
        for (int i = 0; i < times; ++i)
            app.click(*w, w->Command17);
    }
    ScriptedPlatform scripted;
    Application app{scripted.platform, makeWindow};
    MainWindow* w = nullptr;
};

void newGameAndTutorial(benchmark::State& state)
{
    for (auto _ : state) {
        NewGame game;
        game.press(23);
        benchmark::DoNotOptimize(game.w->state.step);
    }
}
BENCHMARK(newGameAndTutorial);

void studyWeek(benchmark::State& state)
{
    NewGame game;
    game.press(23);
    VirtualClock clock(game.app);
    for (auto _ : state) {
        game.w->state.stamina = 100;
        game.app.click(*game.w, game.w->Command3);  // school
        game.app.click(*game.w, game.w->Command9);  // a course
        clock.sync();
        clock.advance(5000);
        game.app.click(*game.w, game.w->Command1);  // home
        benchmark::DoNotOptimize(game.w->state.day);
    }
}
BENCHMARK(studyWeek);

// One press of 继续 in the tutorial: a new game, untimed, whenever the
// tutorial is over.
void continuePress(benchmark::State& state)
{
    auto game = std::make_unique<NewGame>();
    int pressed = 0;
    for (auto _ : state) {
        if (pressed == 23) {
            state.PauseTiming();
            game = std::make_unique<NewGame>();
            pressed = 0;
            state.ResumeTiming();
        }
        game->press(1);
        ++pressed;
    }
}
BENCHMARK(continuePress);

// A player who studies until tired, sleeps, and lets every scene run to its
// end, from the first September to the end of the school years, when only
// the telephone is left.
class ThreeYears {
public:
    ThreeYears()
    {
        scripted.inputBox.answer("小明");
        app.start("Form4");
    }

    // Returns the number of actions it took.
    int play()
    {
        int actions = 0;
        for (; actions < maxActions; ++actions) {
            auto* w = dynamic_cast<MainWindow*>(app.find("Form4"));
            if (!w || app.ended())
                break;
            clock.sync();
            if (tryClick(*w, w->Command17))
                continue;
            if (anyTimerRunning(*w)) {
                clock.advance(1000);
                continue;
            }
            const bool tired = w->state.stamina < 40;
            const bool atSchool = w->Image8.visible;
            bool clicked = false;
            if (atSchool)
                clicked = (!tired && tryClick(*w, w->Command9)) || tryClick(*w, w->Command1);
            else
                clicked = tryClick(*w, tired ? w->Image6 : w->Command3);
            if (!clicked)
                break;
        }
        return actions;
    }

    // The date at the last click, as yyyymmdd.
    int lastDate = 0;

private:
    static constexpr int maxActions = 200000;

    bool tryClick(MainWindow& w, Control& c)
    {
        if (!whyNotClickable(w, c).empty())
            return false;
        app.click(w, c);
        lastDate = w.state.year * 10000 + w.state.month * 100 + w.state.day;
        return true;
    }

    static bool anyTimerRunning(const Form& form)
    {
        for (const Control* c : form.controls())
            if (c->kind == ControlKind::Timer && c->timerRunning())
                return true;
        return false;
    }

    ScriptedPlatform scripted;
    Application app{scripted.platform, makeWindow};
    VirtualClock clock{app};
};

void threeYearGame(benchmark::State& state)
{
    int actions = 0;
    int date = 0;
    for (auto _ : state) {
        ThreeYears game;
        actions = game.play();
        date = game.lastDate;
        benchmark::DoNotOptimize(actions);
    }
    state.counters["actions"] = actions;
    state.counters["lastDate"] = date;
}
BENCHMARK(threeYearGame)->Unit(benchmark::kMillisecond);

void driverDump(benchmark::State& state)
{
    Driver driver;
    driver.execute("click Form1.Command1");
    driver.execute("click Form2.Command1");
    for (auto _ : state)
        benchmark::DoNotOptimize(driver.execute("dump"));
}
BENCHMARK(driverDump);

}  // namespace
}  // namespace kite
