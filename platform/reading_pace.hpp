// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How fast the story is read past, the same in every view: auto-advance
// lets a message stand for a time that grows with its length, skipping
// presses on at a steady beat.

#include <cstddef>
#include <string_view>

namespace kite {

// How long skipping waits between two presses of 继续.
inline constexpr int skipPeriodMs = 50;

// The characters of a UTF-8 text a reader reads: every one but blanks and
// line breaks (the ideographic space too).
std::size_t printedCharacters(std::string_view text);

// How long auto-advance lets a message stand: 1.5 s plus 60 ms for every
// printed character at the normal pace, scaled by the player's speed in
// percent of it (50: twice as slow).
int autoAdvanceDelayMs(std::string_view text, int speedPercent);

}  // namespace kite
