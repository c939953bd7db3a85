// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page's own texts from the game's catalogue, and the few texts the
// game hands the page as plain words.

#include "catalogue/catalogue.hpp"

#include <string>
#include <string_view>

namespace kite {

// Every text of the page's scripts (an id under "page.") with its English,
// as one JSON object {"page.close": "Close", ...}; a text not translated yet
// is left out, and the page then shows its Chinese.
std::string pageWordsJson();

// A text the game gives as Chinese alone (the name box's title and prompt)
// in `language`: the catalogue's text with the same Chinese and no
// arguments; the Chinese itself when there is none.
std::string sayChinese(Language language, std::string_view chinese);

}  // namespace kite
