// How fast the headless game plays: the tutorial, a study week on the
// virtual clock, and the driver's full dump.

#include "core/main_window.hpp"
#include "game/windows.hpp"
#include "platform/application.hpp"
#include "platform/virtual_clock.hpp"
#include "tools/driver/driver.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <benchmark/benchmark.h>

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
