// SPDX-License-Identifier: GPL-3.0-or-later
// The page's converter to Traditional characters: a module of its own, fetched
// with its dictionaries only when a player chooses Traditional, and free to be
// called at any moment, even while the game waits for a box.

#include "script/text_converter.hpp"

#include <emscripten/emscripten.h>

#include <array>
#include <optional>
#include <string>
#include <unordered_map>

namespace {

// Taiwan's words (1) and Hong Kong's forms (2); 0 is Simplified.
constexpr int scripts = 3;

struct Loaded {
    std::optional<kite::TextConverter> converter;
    // The page asks for the same captions again and again.
    std::unordered_map<std::string, std::string> known;
};

std::array<Loaded, scripts> loaded;
std::string lastText;

}  // namespace

extern "C" {

// Reads a dictionaries file for a script; 0 when it is not a whole one.
EMSCRIPTEN_KEEPALIVE int script_load(int script, const char* bytes, int size)
{
    if (script <= 0 || script >= scripts || size < 0)
        return 0;
    std::optional<kite::TextConverter> converter =
        kite::TextConverter::parse(std::string(bytes, static_cast<std::size_t>(size)));
    if (!converter)
        return 0;
    loaded[static_cast<std::size_t>(script)] = Loaded{std::move(converter), {}};
    return 1;
}

// The text in the script; the text itself when that script is not loaded.
// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* script_convert(int script, const char* text)
{
    if (script <= 0 || script >= scripts || !loaded[static_cast<std::size_t>(script)].converter) {
        lastText = text;
        return lastText.c_str();
    }
    Loaded& chosen = loaded[static_cast<std::size_t>(script)];
    auto found = chosen.known.find(text);
    if (found == chosen.known.end()) {
        if (chosen.known.size() > 4096)
            chosen.known.clear();
        found = chosen.known.emplace(text, chosen.converter->convert(text)).first;
    }
    lastText = found->second;
    return lastText.c_str();
}

}  // extern "C"
