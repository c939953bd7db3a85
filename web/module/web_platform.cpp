// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/web_platform.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>

// The page's side. Module.page is set by the page before the game starts.
// The asynchronous ones suspend the module until the page answers: the game
// asks for the name in the middle of a window's load and goes on with it.

// clang-format off
EM_ASYNC_JS(char*, kite_page_ask, (const char* screen, const char* title, const char* prompt,
                                   const char* defaultText), {
    const text = await Module.page.ask(UTF8ToString(screen), UTF8ToString(title),
                                       UTF8ToString(prompt), UTF8ToString(defaultText));
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
})

EM_ASYNC_JS(void, kite_page_message_box, (const char* screen, const char* text), {
    await Module.page.messageBox(UTF8ToString(screen), UTF8ToString(text));
})

EM_JS(void, kite_page_draw, (const char* screen), {
    Module.page.draw(UTF8ToString(screen));
})

EM_JS(void, kite_page_media, (const char* action), {
    Module.page.media(JSON.parse(UTF8ToString(action)));
})
// clang-format on

namespace kite {

void WebRandom::seedFromClock()
{
    source_.seed(fixedSeed.value_or(static_cast<std::uint32_t>(emscripten_get_now())));
}

std::string WebInputBox::ask(std::string_view title, std::string_view prompt,
                             std::string_view defaultText)
{
    const std::string screen = screen_();
    const auto words = [this](std::string_view text) {
        return say ? say(text) : std::string(text);
    };
    char* typed = kite_page_ask(screen.c_str(), words(title).c_str(), words(prompt).c_str(),
                                std::string(defaultText).c_str());
    std::string text(typed);
    std::free(typed);
    return text;
}

namespace {

using Json = nlohmann::ordered_json;

void tellPage(const Json& action)
{
    kite_page_media(action.dump(-1, ' ', false, Json::error_handler_t::replace).c_str());
}

Json soundAction(const char* action, const MciDevice& device)
{
    return {{"action", action},
            {"id", device.id},
            {"file", device.file.filename().string()},
            {"sound", device.kind == MediaKind::Midi ? "music" : "effect"}};
}

}  // namespace

MciError WebMedia::PageBackEnd::load(const MciDevice& device)
{
    if (device.kind == MediaKind::Video)
        return {MciFault::Unsupported, device.element};
    tellPage(soundAction("load", device));
    return {};
}

MciError WebMedia::PageBackEnd::play(const MciDevice& device, bool)
{
    Json action = soundAction("play", device);
    // Every play starts at the beginning. The music plays on while the game
    // goes on, as the page has always let it.
    action["from"] = 0;
    action["loop"] = device.kind == MediaKind::Midi;
    tellPage(action);
    return {};
}

void WebMedia::PageBackEnd::stop(const MciDevice& device)
{
    tellPage({{"action", "stop"}, {"id", device.id}});
}

void WebMedia::PageBackEnd::unload(const MciDevice& device)
{
    tellPage({{"action", "unload"}, {"id", device.id}});
}

void WebMedia::run(std::string_view command, bool reported)
{
    if (const MciError error = session_.execute(command, backEnd_))
        tellPage({{"action", "failed"},
                  {"message", mciFailureMessage(command, error)},
                  {"reported", reported}});
}

void WebMedia::mciExecute(std::string_view command)
{
    run(command, true);
}

void WebMedia::mciSendStringA(std::string_view command)
{
    run(command, false);
}

void WebHost::windowShown(Form& form)
{
    // A step back never crosses a change of window.
    if (steps)
        steps->forget();
    std::erase(stacking_, &form);
    stacking_.push_back(&form);
}

void WebHost::windowClosed(Form& form)
{
    if (steps)
        steps->forget();
    std::erase(stacking_, &form);
}

void WebHost::syncBeforeModal()
{
    kite_page_draw(screen_().c_str());
}

void WebHost::messageBox(std::string_view text)
{
    // Nor a message box: the player has read it.
    if (steps)
        steps->forget();
    kite_page_message_box(screen_().c_str(), std::string(text).c_str());
}

}  // namespace kite
