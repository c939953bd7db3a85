// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/key_value_settings.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <limits>

namespace kite {

namespace {

// Strips whitespace from both ends, so " 42 " reads as "42". The cast to unsigned char keeps
// std::isspace defined for bytes above 127.
std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Trims before lowering, so a stored " ON " compares equal to "on".
std::string lowered(std::string_view text)
{
    std::string lower(trimmed(text));
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// With key "drives" and letter 'E', this gives "drives/E".
std::string driveKey(std::string_view key, char letter)
{
    return std::string(key) + "/" + letter;
}

// Handed to forEachSetting, which calls the overload that fits each setting. A key that is missing
// or malformed leaves the default already in the setting, except for ScriptChoice, which is always
// assigned.
struct Reader {
    const KeyValues& values;

    // The Range is not used here. A leading '+' is dropped because std::from_chars does not accept
    // one. The whole trimmed text must parse, so "12abc" and "" leave the value as it was.
    // "99999999999" parses as a long long and is clamped to the int maximum.
    void operator()(std::string_view key, int& value, Range) const
    {
        const std::optional<std::string> kept = values.get(key);
        if (!kept)
            return;
        std::string_view text = trimmed(*kept);
        if (!text.empty() && text.front() == '+')
            text.remove_prefix(1);
        long long number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // Read wide, so that a huge number ends at the top of its range
        // rather than thrown away.
        if (error == std::errc() && end == text.data() + text.size() && !text.empty())
            value = static_cast<int>(std::clamp<long long>(number, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
    }
    // Only these eight words, in any case and with blanks around them, are read. Anything else,
    // such as "maybe", keeps the default.
    void operator()(std::string_view key, bool& value) const
    {
        const std::optional<std::string> kept = values.get(key);
        if (!kept)
            return;
        const std::string text = lowered(*kept);
        if (text == "true" || text == "1" || text == "yes" || text == "on")
            value = true;
        else if (text == "false" || text == "0" || text == "no" || text == "off")
            value = false;
    }
    // Taken exactly as stored, without trimming. A stored empty string replaces the default with
    // an empty one.
    void operator()(std::string_view key, std::string& value) const
    {
        if (std::optional<std::string> kept = values.get(key))
            value = std::move(*kept);
    }
    // Anything but the three words follows the system.
    void operator()(std::string_view key, ScriptChoice& value) const
    {
        // A missing key reads as the empty text and so comes to System.
        const std::string text = lowered(values.get(key).value_or(""));
        value = text == "simplified"    ? ScriptChoice::Simplified
                : text == "traditional" ? ScriptChoice::Traditional
                : text == "english"     ? ScriptChoice::English
                                        : ScriptChoice::System;
    }
    // Reads one key per letter from firstDriveLetter to lastDriveLetter. An empty or missing entry
    // is skipped, so letters already in `drives` and absent from the store stay as they are.
    void operator()(std::string_view key, DrivePlaces& drives) const
    {
        for (char letter = firstDriveLetter; letter <= lastDriveLetter; ++letter) {
            std::string place = values.get(driveKey(key, letter)).value_or("");
            if (!place.empty())
                drives[letter] = std::move(place);
        }
    }
};

// Each overload writes first and then combines with `kept`. After one refusal `kept` stays false,
// but every later setting is still written, because the store call comes before the `&&`.
struct Writer {
    KeyValues& values;
    bool& kept;

    // Written as plain decimal; the range is not checked here.
    void operator()(std::string_view key, int value, Range) const
    {
        kept = values.set(key, std::to_string(value)) && kept;
    }
    void operator()(std::string_view key, bool value) const
    {
        kept = values.set(key, value ? "true" : "false") && kept;
    }
    void operator()(std::string_view key, const std::string& value) const
    {
        kept = values.set(key, value) && kept;
    }
    // Following the system leaves nothing kept to say otherwise.
    void operator()(std::string_view key, ScriptChoice value) const
    {
        switch (value) {
        case ScriptChoice::System: kept = values.erase(key) && kept; break;
        case ScriptChoice::Simplified: kept = values.set(key, "simplified") && kept; break;
        case ScriptChoice::Traditional: kept = values.set(key, "traditional") && kept; break;
        case ScriptChoice::English: kept = values.set(key, "english") && kept; break;
        }
    }
    void operator()(std::string_view key, const DrivePlaces& drives) const
    {
        // A drive no longer named goes.
        for (char letter = firstDriveLetter; letter <= lastDriveLetter; ++letter) {
            const auto place = drives.find(letter);
            // Each letter in the range is either set or erased, so a letter taken out of `drives`
            // is also removed from the store.
            kept = (place == drives.end() ? values.erase(driveKey(key, letter))
                                          : values.set(driveKey(key, letter), place->second)) &&
                   kept;
        }
    }
};

}  // namespace

// The transparent comparator lets find take the string_view without building a std::string.
std::optional<std::string> MemoryKeyValues::get(std::string_view key) const
{
    const auto found = values_.find(key);
    if (found == values_.end())
        return std::nullopt;
    return found->second;
}

// Memory never refuses a value, so this always reports success.
bool MemoryKeyValues::set(std::string_view key, std::string_view value)
{
    values_.insert_or_assign(std::string(key), std::string(value));
    return true;
}

// Erasing a key that is not there also counts as success. Saving System when nothing was ever
// stored therefore does not turn `kept` false.
bool MemoryKeyValues::erase(std::string_view key)
{
    const auto found = values_.find(key);
    if (found != values_.end())
        values_.erase(found);
    return true;
}

// Starts from default Settings, lets the reader overwrite whatever the store holds, then passes
// the result through normalised.
Settings KeyValueSettingsStore::load()
{
    Settings settings;
    forEachSetting(settings, Reader{values_});
    return normalised(settings);
}

// Returns false when any key was refused. Every setting is still attempted first.
bool KeyValueSettingsStore::save(const Settings& settings)
{
    bool kept = true;
    forEachSetting(settings, Writer{values_, kept});
    return kept;
}

}  // namespace kite
