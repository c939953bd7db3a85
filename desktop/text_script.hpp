// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The characters the player reads. The game's texts are written in
// Simplified Chinese; a player who reads Traditional characters sees every
// text converted phrase by phrase, the way Taiwan or Hong Kong writes it, at
// the moment the view shows it, in the Traditional Chinese cut of the font.
// The game's state, its save file and everything it hands on stay as they
// are.

#include "catalogue/catalogue.hpp"
#include "play/player_settings.hpp"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <string_view>

class QWidget;

namespace kite {

enum class Script { Simplified, Taiwan, HongKong };

// What a system's language asks for: Traditional in Taiwan, Hong Kong and
// Macau (with Hong Kong's words in the last two), Simplified elsewhere.
Script scriptForLocale(const QLocale& locale);
// Traditional characters chosen by the player: Hong Kong's words where the
// system says so, Taiwan's otherwise.
Script traditionalForLocale(const QLocale& locale);

// The script texts are shown in now; Simplified until set.
Script shownScript();
// Switches the conversion and the application's font. When the conversion's
// data cannot be read the texts stay Simplified, and false comes back.
bool setShownScript(Script script);

// A text of the game as the player reads it.
QString shownText(const QString& text);
QString shownText(std::string_view utf8);
// The same text in the given script, whatever is shown now; the text itself
// when that script cannot be converted to.
QString convertedText(const QString& text, Script script);
// A font's families with the Chinese font for the script in place of the
// other one.
QStringList shownFamilies(QStringList families);
// The Chinese font the script is drawn in.
QString chineseFamily(Script script);

// Converts the texts a window was built with: its title, labels, buttons,
// group boxes, the items of its choice boxes, names and tooltips. A widget
// with the property below set keeps its own.
void showWidgetTexts(QWidget& window);
inline constexpr const char* keepsItsCharactersProperty = "kiteKeepsItsCharacters";

// The language the game's own texts are read in: Chinese until set. In
// English a text is said from its phrase, by the catalogue.
Language shownLanguage();
void setShownLanguage(Language language);
// A text of the game with the phrase it was filled from, as the player reads
// it: in English from the phrase, in Chinese converted to the shown script.
QString shownWords(std::string_view utf8, const Phrase& words);

// The script the player's choice comes to on a system with this language.
Script chosenScript(ScriptChoice choice, const QLocale& locale);

}  // namespace kite
