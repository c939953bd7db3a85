// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/web_platform.hpp"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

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

EM_JS(void, kite_page_media, (const char* command, int reported), {
    Module.page.media(UTF8ToString(command), reported !== 0);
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
    char* typed = kite_page_ask(screen.c_str(), std::string(title).c_str(),
                                std::string(prompt).c_str(), std::string(defaultText).c_str());
    std::string text(typed);
    std::free(typed);
    return text;
}

void WebMedia::mciExecute(std::string_view command)
{
    kite_page_media(std::string(command).c_str(), 1);
}

void WebMedia::mciSendStringA(std::string_view command)
{
    kite_page_media(std::string(command).c_str(), 0);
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
