// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/language_choice.hpp"

#include <cstdlib>

namespace kite {

namespace {

// Counts a variable only when it is non-null and has at least one character.
bool set(const char* value)
{
    return value && *value;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

std::string messagesLocale(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang)
{
    if (set(language)) {
        const std::string_view list(language);
        // For "zh_TW:en" this takes "zh_TW". For ":en" the first entry is empty, so the code goes
        // on to LC_ALL instead of using "en".
        const std::string_view first = list.substr(0, list.find(':'));
        if (!first.empty())
            return std::string(first);
    }
    // The first non-empty one wins, in the order LC_ALL, LC_MESSAGES, LANG.
    for (const char* value : {lcAll, lcMessages, lang})
        if (set(value))
            return value;
    return {};
}

std::string messagesLocaleOfThisProcess()
{
    // Read once at start-up, before any thread of the game runs.
    // NOLINTBEGIN(concurrency-mt-unsafe)
    return messagesLocale(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                          std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    // NOLINTEND(concurrency-mt-unsafe)
}

// "C.UTF-8" matches the "C." prefix and "zh_TW.UTF-8" the "zh" prefix, so both read Chinese.
// "en_US.UTF-8" and "fr" read English.
Language languageForLocale(std::string_view locale)
{
    if (locale.empty() || locale == "C" || locale == "POSIX" || startsWith(locale, "C.") ||
        startsWith(locale, "zh"))
        return Language::Chinese;
    return Language::English;
}

Language chosenLanguage(ScriptChoice choice, std::string_view systemLocale)
{
    switch (choice) {
    case ScriptChoice::System: return languageForLocale(systemLocale);
    case ScriptChoice::Simplified:
    case ScriptChoice::Traditional: return Language::Chinese;
    case ScriptChoice::English: return Language::English;
    }
    // Reached only for a value outside the four enumerators.
    return Language::Chinese;
}

// Both underscore and hyphen forms name a script. Only the bare "en" means English, so "en_US"
// gives nothing.
std::optional<ScriptChoice> scriptChoiceForLanguageTag(std::string_view tag)
{
    if (tag == "zh_CN" || tag == "zh-CN")
        return ScriptChoice::Simplified;
    if (tag == "zh_TW" || tag == "zh-TW")
        return ScriptChoice::Traditional;
    if (tag == "en")
        return ScriptChoice::English;
    return std::nullopt;
}

}  // namespace kite
