// SPDX-License-Identifier: GPL-3.0-or-later
// The module's C interface to the page: events in, the screen out. The page
// calls it from one queue, never while a call is waiting for a box.

#include "core/save_load.hpp"
#include "game/windows.hpp"
#include "platform/hit_test.hpp"
#include "platform/virtual_clock.hpp"
#include "web/module/view_json.hpp"
#include "web/module/web_platform.hpp"

#include <emscripten/emscripten.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

struct WebGame {
    std::function<std::string()> screen = [this] { return kite::viewJson(app, host.stacking()); };
    kite::WebRandom random;
    kite::WebInputBox inputBox{screen};
    kite::WebMedia media;
    kite::WebHost host{screen};
    kite::Platform platform{random, inputBox, media, host};
    kite::Application app{platform, kite::makeWindow};
    kite::VirtualClock clock{app};
    // The moments told since the page last asked.
    std::vector<kite::Moment> told;
    kite::Signal<const kite::Moment&>::Connection listening =
        app.moments.connect([this](const kite::Moment& m) { told.push_back(m); });
};

std::unique_ptr<WebGame> game;
std::string lastText;
// The screen as the page last drew it, so that a frame in which no timer
// changed anything costs the page nothing.
std::string drawnScreen;

const char* keep(std::string text)
{
    lastText = std::move(text);
    return lastText.c_str();
}

}  // namespace

extern "C" {

// Opens the first window. The page has made the save folder the working
// directory before. A seed other than 0 replaces the clock's.
EMSCRIPTEN_KEEPALIVE void kite_start(double seed)
{
    game = std::make_unique<WebGame>();
    if (seed >= 1 && seed <= 4294967295.0)
        game->random.fixedSeed = static_cast<std::uint32_t>(seed);
    game->app.start(kite::gameDesign().firstWindow);
    game->clock.sync();
}

// A left click on a control; 0 when it would not reach the control.
EMSCRIPTEN_KEEPALIVE int kite_click(const char* formName, const char* controlName)
{
    kite::Form* form = game->app.find(formName);
    kite::Control* control = form ? form->find(controlName) : nullptr;
    if (!control || !kite::whyNotClickable(*form, *control).empty())
        return 0;
    game->app.click(*form, *control);
    game->clock.sync();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int kite_key(const char* formName, int keyCode)
{
    kite::Form* form = game->app.find(formName);
    if (!form)
        return 0;
    game->app.key(*form, keyCode);
    game->clock.sync();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int kite_close_box(const char* formName)
{
    kite::Form* form = game->app.find(formName);
    if (!form)
        return 0;
    game->app.closeBox(*form);
    game->clock.sync();
    return 1;
}

// The browser's clock moved on: the timers due meanwhile fire in time order.
// 1 when the screen is no longer the one the page last drew.
EMSCRIPTEN_KEEPALIVE int kite_advance(double milliseconds)
{
    game->clock.advance(static_cast<std::int64_t>(milliseconds));
    return kite::viewJson(game->app, game->host.stacking()) != drawnScreen ? 1 : 0;
}

// The screen as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kite_view()
{
    drawnScreen = kite::viewJson(game->app, game->host.stacking());
    return drawnScreen.c_str();
}

// The moments of the story told since the last call, as a JSON array;
// valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kite_moments()
{
    if (!game)
        return keep("[]");
    const std::string json = kite::momentsJson(game->told);
    game->told.clear();
    return keep(json);
}

// Whether the bytes of a save file would load: the empty text when they
// would, else the reason in the player's words.
EMSCRIPTEN_KEEPALIVE const char* kite_check_save(const unsigned char* bytes, int size)
{
    kite::SaveRecord record;
    return keep(kite::parseSaveBytes(std::span(bytes, static_cast<std::size_t>(size)), record));
}

}  // extern "C"
