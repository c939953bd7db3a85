// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hero's figures in a saved record as the books in his room show them:
// his maturity, then his abilities in two lines, in the books' own words.
// The record keeps no name, so the books' first line, which names him, is
// left out.

#include "core/save_load.hpp"
#include "platform/phrase.hpp"

#include <string>

namespace kite {

// "现在你的成熟度:30", "体力:100  武力:20  智力:55  魅力:27",
// "容姿:60  气质:10  修养:12  交际:9", joined with CR LF as the game's texts.
std::string abilitySheetOf(const SaveRecord& record);
// The same as the catalogue's phrase, for a view in another language.
Phrase abilitySheetWordsOf(const SaveRecord& record);

}  // namespace kite
