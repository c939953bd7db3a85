// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 存档码: the 80-byte saved game as a text a player can read aloud,
// copy into a message or type on another device. Crockford's base32 (no I,
// L, O or U; 0/O and 1/I/L read alike; case does not matter) in groups of
// five: a version character, the record's 640 bits in 128 characters and a
// 24-bit CRC over both in five more, 134 characters in all. A changed or
// swapped character always breaks the CRC, so a typo is refused before the
// record is looked at.

#include "core/save_load.hpp"
#include "platform/phrase.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace kite {

inline constexpr std::size_t saveCodeLength = 134;
inline constexpr std::size_t saveCodeGroup = 5;
// What the page's address carries after '#' to hand a save over.
inline constexpr std::string_view saveCodeFragment = "save=";

// The code of a record, grouped: "1ABCD-EFGH0-...".
std::string saveCodeOf(const SaveRecord& record);

// Reads a code as a player typed it: blanks and dashes anywhere, any case.
// `record` is written only when the code is whole, its check holds and the
// record would load; otherwise the answer says why not, in the player's
// words (a position counts the characters as typed, from 1).
Failure parseSaveCode(std::string_view text, SaveRecord& record);
// The same, with the answer also as the catalogue's phrase in `words`, for
// a view in another language.
Failure parseSaveCode(std::string_view text, SaveRecord& record, Phrase& words);

// The page's address with the code in its fragment; an address that has a
// fragment already loses it.
std::string saveCodeLink(std::string_view site, const std::string& code);

}  // namespace kite
