#pragma once
// The credits window on its own, on the virtual clock, as Form5 leaves it.

#include "frontend/credits_window.hpp"
#include "game/windows.hpp"
#include "platform/virtual_clock.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <gtest/gtest.h>

#include <cstdint>

namespace kite::testing {

class CreditsFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        app.start("Form6");
        clock.sync();
        window = dynamic_cast<CreditsWindow*>(app.find("Form6"));
        ASSERT_NE(window, nullptr);
    }

    // Moves the clock on to `milliseconds` after the window opened.
    void at(std::int64_t milliseconds) { clock.advance(milliseconds - clock.now()); }

    CreditsWindow& w() { return *window; }

    ScriptedPlatform scripted;
    Application app{scripted.platform, makeWindow};
    VirtualClock clock{app};
    CreditsWindow* window = nullptr;
};

}  // namespace kite::testing
