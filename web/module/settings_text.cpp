// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/module/settings_text.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>
#include <map>

namespace kite {

namespace {

// Strips spaces, tabs and carriage returns, so CR LF line ends read as LF.
std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    // Each byte goes through unsigned char because std::tolower is undefined for negative values
    // other than EOF.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// "section/key" to the value, as the lines give them.
using Entries = std::map<std::string, std::string, std::less<>>;

// Splits INI text into flat "section/key" names; keys under [General] or before any section stay
// bare, and a repeated key keeps its last value.
Entries entriesOf(std::string_view text)
{
    Entries entries;
    std::string section;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = trimmed(text.substr(0, end));
        // Removes the line and its newline; on a last line without one, end is the size, so end +
        // 1 is capped and the loop ends.
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        // Example: "[drives]" then "E=/media/disc" stores "drives/E"; "[General]" counts as no
        // section, matching Writer's bare names.
        if (line.front() == '[' && line.back() == ']') {
            section = std::string(line.substr(1, line.size() - 2));
            if (section == "General")
                section.clear();
            continue;
        }
        const std::size_t equals = line.find('=');
        // Lines with no '=' or nothing before it are skipped; only the first '=' splits.
        if (equals == std::string_view::npos || equals == 0)
            continue;
        const std::string key(trimmed(line.substr(0, equals)));
        entries[section.empty() ? key : section + "/" + key] =
            std::string(trimmed(line.substr(equals + 1)));
    }
    return entries;
}

// forEachSetting hands each field to the overload for its kind; most of them leave the field alone
// when its key is missing or unreadable.
struct Reader {
    const Entries& entries;

    const std::string* find(std::string_view key) const
    {
        const auto it = entries.find(key);
        return it == entries.end() ? nullptr : &it->second;
    }
    void operator()(std::string_view key, int& value, Range) const
    {
        const std::string* text = find(key);
        long long number = 0;
        // Trailing text such as "80%" or "8.5", a leading '+', and an empty value all leave the
        // default.
        if (!text)
            return;
        const auto [end, error] =
            std::from_chars(text->data(), text->data() + text->size(), number);
        if (end != text->data() + text->size())
            return;
        // A huge number ends at the top of its range rather than thrown away.
        if (error == std::errc::result_out_of_range)
            number = text->front() == '-' ? std::numeric_limits<long long>::min()
                                          : std::numeric_limits<long long>::max();
        else if (error != std::errc())
            return;
        // Example: "3000000000" fits long long and clamps to 2147483647; a 25-digit number
        // overflows, takes long long's maximum, then clamps the same way.
        value = static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                       std::numeric_limits<int>::max()));
    }
    // Case-insensitive: "ON" or "1" set true, "No" sets false; any other word or a missing key
    // leaves the value.
    void operator()(std::string_view key, bool& value) const
    {
        const std::string* text = find(key);
        const std::string word = text ? lower(*text) : std::string();
        if (word == "true" || word == "1" || word == "yes" || word == "on")
            value = true;
        else if (word == "false" || word == "0" || word == "no" || word == "off")
            value = false;
    }
    void operator()(std::string_view key, std::string& value) const
    {
        if (const std::string* text = find(key))
            value = *text;
    }
    void operator()(std::string_view key, ScriptChoice& value) const
    {
        const std::string* text = find(key);
        const std::string word = text ? lower(*text) : std::string();
        // Unlike the other kinds, a missing or unknown word resets the value to System.
        value = word == "simplified"    ? ScriptChoice::Simplified
                : word == "traditional" ? ScriptChoice::Traditional
                                        : ScriptChoice::System;
    }
    void operator()(std::string_view key, DrivePlaces& drives) const
    {
        // Each letter is looked up as "key/letter"; empty places are not taken.
        for (char letter = firstDriveLetter; letter <= lastDriveLetter; ++letter)
            if (const std::string* place = find(std::string(key) + "/" + letter);
                place && !place->empty())
                drives[letter] = *place;
    }
};

// Drive places go to groups as sections of their own, so they can follow every [General] line.
struct Writer {
    std::string& general;
    std::string& groups;

    void line(std::string_view key, std::string_view value) const
    {
        general.append(key).append("=").append(value).append("\n");
    }
    void operator()(std::string_view key, int value, Range) const
    {
        line(key, std::to_string(value));
    }
    void operator()(std::string_view key, bool value) const { line(key, value ? "true" : "false"); }
    void operator()(std::string_view key, const std::string& value) const { line(key, value); }
    // Following the system leaves nothing to say otherwise.
    void operator()(std::string_view key, ScriptChoice value) const
    {
        // System writes nothing, and Reader turns a missing key back into System, so a round trip
        // keeps it.
        if (value == ScriptChoice::Simplified)
            line(key, "simplified");
        else if (value == ScriptChoice::Traditional)
            line(key, "traditional");
    }
    void operator()(std::string_view key, const DrivePlaces& drives) const
    {
        if (drives.empty())
            return;
        groups.append("[").append(key).append("]\n");
        for (const auto& [letter, place] : drives)
            groups.append(1, letter).append("=").append(place).append("\n");
    }
};

}  // namespace

std::string settingsText(const Settings& settings)
{
    std::string general = "[General]\n";
    std::string groups;
    forEachSetting(settings, Writer{general, groups});
    return groups.empty() ? general : general + "\n" + groups;
}

Settings settingsFromText(std::string_view text)
{
    Settings settings;
    const Entries entries = entriesOf(text);
    forEachSetting(settings, Reader{entries});
    // normalised brings back in range what Reader took unchecked, such as an int beyond its Range.
    return normalised(settings);
}

}  // namespace kite
