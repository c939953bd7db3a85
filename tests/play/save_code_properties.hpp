// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for any text given to the save code's reader, whatever the
// bytes. Shared by the libFuzzer target and the seeded random test of the
// ordinary suite: an empty answer when all is well, else what broke.

#include "core/save_load.hpp"
#include "play/save_code.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace kite::test {

// The code's own characters of a text, upper case, without separators (the
// wide space and dash of a Chinese keyboard among them): what the reader
// should have read.
inline std::string codeCharacters(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.substr(i, 3) == "\u3000" || text.substr(i, 3) == "\uFF0D") {
            i += 2;
            continue;
        }
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        if (c == 'O')
            c = '0';
        if (c == 'I' || c == 'L')
            c = '1';
        if (c != '-' && c != ' ' && c != '\t' && c != '\r' && c != '\n')
            out += c;
    }
    return out;
}

inline std::string saveCodeProblem(std::string_view text)
{
    SaveRecord record;
    record.values.fill(-7.0f);
    const Failure failure = parseSaveCode(text, record);
    if (!failure.empty()) {
        if (failure.find_first_of("\r\n") != std::string::npos)
            return "a refusal spans more than one line";
        for (float v : record.values)
            if (v != -7.0f)
                return "a refused code changed the record";
        return {};
    }
    if (!whyNotLoadable(record).empty())
        return "an accepted code holds a record that would not load";
    // Only the one code of the record reads as it: the text, stripped of
    // what the reader skips, is that code.
    const std::string code = saveCodeOf(record);
    if (codeCharacters(text) != codeCharacters(code))
        return "an accepted text is not the record's own code";
    SaveRecord again;
    if (!parseSaveCode(code, again).empty() || again.values != record.values)
        return "the record's code does not read back as the record";
    return {};
}

}  // namespace kite::test
