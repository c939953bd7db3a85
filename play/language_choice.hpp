// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which language the player reads the game in: the player's choice of 文字,
// this run's --language, or else the system's locale.

#include "catalogue/catalogue.hpp"
#include "play/player_settings.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace kite {

// The locale a desktop's environment asks for messages in, as gettext reads
// it: the first entry of LANGUAGE, else LC_ALL, LC_MESSAGES, LANG, the first
// of them that is set and not empty. Each argument may be null.
std::string messagesLocale(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang);
// The same from this process's environment.
std::string messagesLocaleOfThisProcess();

// Chinese locales read Chinese, as does the C/POSIX locale (the original,
// Simplified); any other reads English. An empty locale is C's.
Language languageForLocale(std::string_view locale);

// What 文字 comes to: English when chosen, Chinese when a script is chosen,
// and with the system's choice, the language of its locale.
Language chosenLanguage(ScriptChoice choice, std::string_view systemLocale);

// --language zh_CN|zh_TW|en (and ?lang= in the page): the choice it names;
// nothing for any other word.
std::optional<ScriptChoice> scriptChoiceForLanguageTag(std::string_view tag);

}  // namespace kite
