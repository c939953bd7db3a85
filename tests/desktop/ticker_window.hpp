// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window whose timer ticks every 10 ms, alone on a Qt host: for the boxes
// and windows that must hold the game's ticks while they are open.

#include "desktop/qt_host.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <functional>
#include <memory>

namespace kite::testing {

class TickerForm : public Form {
public:
    explicit TickerForm(Application& app) : Form(app, "Ticker", "", 1500, 1500)
    {
        timer.setInterval(10);
        timer.setTimerEnabled(true);
    }
    Control timer{*this, ControlKind::Timer, "Timer1"};
    Control music{*this, ControlKind::Button, "Command13", pixels(0, 0, 50, 20)};
    int ticks = 0;
    std::function<void()> onClick;
    void tick(Control&) override { ++ticks; }
    void click(Control&) override
    {
        if (onClick)
            onClick();
    }
};

struct TickerGame {
    TickerGame()
    {
        host.attach(app);
        app.start("Ticker");
        host.syncAll();
    }
    TickerForm& form() { return *static_cast<TickerForm*>(app.find("Ticker")); }

    ScriptedPlatform scripted;
    QtHost host;
    Platform platform{scripted.random, scripted.inputBox, scripted.media, host};
    Application app{platform, [](std::string_view name, Application& a) -> std::unique_ptr<Form> {
                        return name == "Ticker" ? std::make_unique<TickerForm>(a) : nullptr;
                    }};
};

}  // namespace kite::testing
