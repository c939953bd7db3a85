// SPDX-License-Identifier: GPL-3.0-or-later
// The module's C interface to the page: events in, the screen out. The page
// calls it from one queue, never while a call is waiting for a box.

#include "core/save_load.hpp"
#include "game/windows.hpp"
#include "platform/hit_test.hpp"
#include "platform/virtual_clock.hpp"
#include "play/album_gallery.hpp"
#include "play/album_json.hpp"
#include "play/endings_album.hpp"
#include "play/read_texts.hpp"
#include "web/module/pad_json.hpp"
#include "web/module/page_words.hpp"
#include "web/module/view_json.hpp"
#include "web/module/web_platform.hpp"
#include "web/module/web_play.hpp"

#include <emscripten/emscripten.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace {

struct WebGame {
    std::function<std::string()> screen = [this] {
        return kite::viewJson(app, host.stacking(), play.language());
    };
    kite::WebRandom random;
    kite::WebInputBox inputBox{screen};
    kite::WebMedia media;
    kite::WebHost host{screen};
    kite::Platform platform{random, inputBox, media, host};
    kite::Application app{platform, kite::makeWindow};
    kite::VirtualClock clock{app};
    kite::WebPlay play{app};
    WebGame()
    {
        host.steps = &play.session.steps();
        inputBox.say = [this](std::string_view text) {
            return kite::sayChinese(play.language(), text);
        };
    }
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;
    ~WebGame() { host.steps = nullptr; }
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
// directory before. A seed other than 0 replaces the clock's. `browserLanguage`
// is the browser's first language; `visitLanguage` the page address's
// ?lang=, or the empty text.
EMSCRIPTEN_KEEPALIVE void kite_start(double seed, const char* browserLanguage,
                                     const char* visitLanguage)
{
    game = std::make_unique<WebGame>();
    if (seed >= 1 && seed <= 4294967295.0)
        game->random.fixedSeed = static_cast<std::uint32_t>(seed);
    game->play.setBrowserLanguage(browserLanguage);
    game->play.setLanguageForThisVisit(visitLanguage);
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
    game->play.session.playerClick(*form, *control);
    game->clock.sync();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int kite_key(const char* formName, int keyCode)
{
    kite::Form* form = game->app.find(formName);
    if (!form)
        return 0;
    // A key of the player's is a step that can be taken back, as a click is.
    kite::StepHistory& steps = game->play.session.steps();
    steps.beforeAction(*form, nullptr);
    game->app.key(*form, keyCode);
    steps.afterAction();
    game->play.session.afterEvent();
    game->clock.sync();
    return 1;
}

EMSCRIPTEN_KEEPALIVE int kite_close_box(const char* formName)
{
    kite::Form* form = game->app.find(formName);
    if (!form)
        return 0;
    game->app.closeBox(*form);
    game->play.session.afterEvent();
    game->clock.sync();
    return 1;
}

// The browser's clock moved on: the timers due meanwhile fire in time order,
// then skip and auto press on by the same clock. 1 when the screen is no
// longer the one the page last drew, or skip or auto started or stopped.
EMSCRIPTEN_KEEPALIVE int kite_advance(double milliseconds)
{
    const kite::PaceState pace = game->play.session.pace();
    game->clock.advance(static_cast<std::int64_t>(milliseconds));
    game->play.session.afterEvent();
    game->play.session.advance(static_cast<int>(milliseconds));
    game->play.session.flushReadTexts(kite::ReadTexts::Clock::now());
    game->clock.sync();
    const kite::PaceState now = game->play.session.pace();
    const bool paceChanged = now.autoOn != pace.autoOn || now.skipping != pace.skipping;
    return paceChanged || game->screen() != drawnScreen ? 1 : 0;
}

// The screen as JSON; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kite_view()
{
    drawnScreen = game->screen();
    return drawnScreen.c_str();
}

// The browser's languages changed: its first one, as kite_start took it.
EMSCRIPTEN_KEEPALIVE void kite_set_browser_language(const char* browserLanguage)
{
    game->play.setBrowserLanguage(browserLanguage);
}

// The page's own texts in English, as JSON: {"page.close": "Close", ...}.
EMSCRIPTEN_KEEPALIVE const char* kite_page_words()
{
    return keep(kite::pageWordsJson());
}

// Whether the bytes of a save file would load: the empty text when they
// would, else the reason in the player's words.
EMSCRIPTEN_KEEPALIVE const char* kite_check_save(const unsigned char* bytes, int size)
{
    kite::SaveRecord record;
    return keep(kite::parseSaveBytes(std::span(bytes, static_cast<std::size_t>(size)), record));
}

// The table of the player's actions and the keys bound to them, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kite_actions()
{
    return keep(game->play.actionsJson());
}

// The pad's buttons onto the same actions, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kite_pad_bindings()
{
    return keep(kite::padBindingsJson());
}

// One action of the table that the play layer carries out (step back,
// auto, skip ...), or "stopSkip" when the skip key is let go; 0 when it did
// nothing.
EMSCRIPTEN_KEEPALIVE int kite_action(const char* name)
{
    kite::PlayerAction action{};
    bool done = false;
    if (std::string_view(name) == "stopSkip") {
        game->play.session.stopSkip();
        done = true;
    } else if (kite::actionNamed(name, action) && kite::performedByPlay(action)) {
        done = game->play.session.perform(action);
    }
    game->clock.sync();
    return done ? 1 : 0;
}

// What is around the game as JSON: the history, auto, skipping, the steps
// and the settings; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* kite_play_state()
{
    return keep(game->play.stateJson());
}

// What the message panel said, oldest first, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kite_history()
{
    return keep(game->play.historyJson());
}

// One setting, its value written as in the settings file; 0 for no such key.
EMSCRIPTEN_KEEPALIVE int kite_set_setting(const char* key, const char* value)
{
    return game->play.setSetting(key, value) ? 1 : 0;
}

// The save manager's rows, newest first, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kite_saves()
{
    return keep(game->play.savesJson());
}

// restore, remove or export (into `file`) a row of the last kite_saves, or
// import `file`: what to tell the player, or the empty text.
EMSCRIPTEN_KEEPALIVE const char* kite_save_operation(const char* operation, int row,
                                                     const char* file)
{
    std::string told = game->play.saveOperation(operation, row, file);
    game->clock.sync();
    return keep(std::move(told));
}

// A 存档码 from another device taken in as the import of a file is:
// whether it was, and what to tell the player, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kite_import_code(const char* code)
{
    std::string answer = game->play.importCodeJson(code);
    game->clock.sync();
    return keep(std::move(answer));
}

// The endings album, one page a girl, as JSON.
EMSCRIPTEN_KEEPALIVE const char* kite_album()
{
    if (game)
        return keep(game->play.albumJson());
    // Before the game starts, the album as the save folder keeps it.
    kite::EndingsAlbum album;
    if (!kite::loadAlbum(std::string(kite::albumFileName), album).empty())
        album = {};
    return keep(kite::albumGalleryJson(kite::albumGallery(album)));
}

}  // extern "C"
