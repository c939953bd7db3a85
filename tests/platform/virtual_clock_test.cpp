// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/virtual_clock.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

namespace kite {
namespace {

// A window of two timers that logs their ticks; A hands over to B on its
// third tick, the way the study week chains its days.
class TimerForm : public Form {
public:
    explicit TimerForm(Application& app) : Form(app, "Timers", "", 0, 0) {}
    Control A{*this, ControlKind::Timer, "A"};
    Control B{*this, ControlKind::Timer, "B"};
    std::vector<std::string> log;
    std::vector<std::int64_t> at;
    VirtualClock* clock = nullptr;

    // Records each tick with the virtual time it happened at. Since B stays off until A hands
    // over, the third entry in the log is always A's third tick. On that tick A is switched off
    // and B is started with a 1000 ms period, so from then on only B ticks.
    void tick(Control& timer) override
    {
        log.push_back(timer.name);
        at.push_back(clock->now());
        if (&timer == &A && log.size() == 3) {
            A.setTimerEnabled(false);
            B.setInterval(1000);
            B.setTimerEnabled(true);
        }
    }
};

class VirtualClockTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared (platform, application, clock), so the
    // clock exists before the body hooks it to the form. Both timers are switched off so that each
    // test starts exactly the timers it needs.
    VirtualClockTest()
    {
        app.start("Timers");
        form = static_cast<TimerForm*>(app.find("Timers"));
        form->clock = &clock;
        for (Control* t : {&form->A, &form->B})
            t->enabled = false;
    }
    ScriptedPlatform scripted;
    Application app{scripted.platform,
                    [](std::string_view name, Application& a) -> std::unique_ptr<Form> {
                        if (name == "Timers")
                            return std::make_unique<TimerForm>(a);
                        return nullptr;
                    }};
    VirtualClock clock{app};
    TimerForm* form = nullptr;
};

// A ticks at 1000, 2000 and 3000. At 3000 it starts B, whose first tick is 1000 ms later, so B
// ticks at 4000 and 5000. The clock is then at 999 + 1 + 4000 = 5000.
TEST_F(VirtualClockTest, FiresDueTimersInTimeOrderAndChains)
{
    form->A.setInterval(1000);
    form->A.setTimerEnabled(true);
    clock.sync();
    clock.advance(999);
    EXPECT_TRUE(form->log.empty());
    clock.advance(1);
    EXPECT_EQ(form->log, std::vector<std::string>{"A"});
    clock.advance(4000);
    EXPECT_EQ(form->log, (std::vector<std::string>{"A", "A", "A", "B", "B"}));
    EXPECT_EQ(form->at, (std::vector<std::int64_t>{1000, 2000, 3000, 4000, 5000}));
}

// The interval is zeroed directly, without setInterval, after the timer is enabled; ten seconds
// still bring no tick.
TEST_F(VirtualClockTest, TimerWithoutIntervalNeverFires)
{
    form->A.setTimerEnabled(true);
    form->A.interval = 0;
    clock.sync();
    clock.advance(10000);
    EXPECT_TRUE(form->log.empty());
}

// Re-enabling at 60 ms restarts the period, so the first tick comes at 60 + 100 = 160 and not at
// 100.
TEST_F(VirtualClockTest, DisableThenEnableRestartsThePeriod)
{
    form->A.setInterval(100);
    form->A.setTimerEnabled(true);
    clock.sync();
    clock.advance(60);
    form->A.setTimerEnabled(false);
    form->A.setTimerEnabled(true);  // within one handler: the period starts afresh
    clock.sync();
    clock.advance(99);
    EXPECT_TRUE(form->log.empty());
    clock.advance(1);
    EXPECT_EQ(form->at, std::vector<std::int64_t>{160});
}

// B is enabled first, yet A ticks first: a tie goes by declaration order on the form, not by the
// order the timers were enabled.
TEST_F(VirtualClockTest, TiesFireInDeclarationOrder)
{
    form->B.setInterval(500);
    form->B.setTimerEnabled(true);
    form->A.setInterval(500);
    form->A.setTimerEnabled(true);
    clock.sync();
    clock.advance(500);
    EXPECT_EQ(form->log, (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace kite
