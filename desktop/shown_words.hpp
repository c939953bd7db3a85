// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop's own words (its windows, menus, marks and boxes) as the
// player reads them: written once in Chinese as texts of the catalogue and
// said in the language and characters shown now. A window that keeps its
// texts in a SaidTexts says them again when the language changes.

#include "platform/phrase.hpp"

#include <QEvent>
#include <QFont>
#include <QString>

#include <functional>
#include <string_view>
#include <vector>

namespace kite {

// A text of the desktop's own in the language and characters shown now.
QString shownOwn(const Template& t, std::vector<PhraseArg> args = {});

// A text the play layer hands the desktop (a save manager row, its answers,
// the album's outcomes) with the phrase it was filled from: every one passes
// here on its way to the screen.
QString shownPlayText(std::string_view chinese, const Phrase& words);

// The catalogue's phrase of a text without arguments that the game hands on
// as Chinese alone (the name box's title and prompt, a message box); an
// empty phrase, which says the Chinese as it is, when no such text is known.
Phrase knownPhrase(std::string_view chinese);

// A text of the game as a history or a panel reads it: line feeds only, no
// blank lines or spaces after its last words.
QString shownMessage(std::string_view chinese, const Phrase& words);

// For learners: the Chinese original shown under an English text. Off until
// set; it shows only while the game reads in English.
bool originalShown();
void setOriginalShown(bool shown);
// The original to show under a text of the game now, or nothing: in
// Chinese, with the toggle off, or for words from outside the catalogue.
QString originalUnder(std::string_view chinese, const Phrase& words);
// The smaller type the original is set in under text of this font.
QFont originalFont(QFont text);

// Every open window of the desktop says its texts again, after a change of
// the language or the characters.
void sayOwnTextsAgain();

// The texts a window sets from the catalogue, each set at once and again
// whenever the language changes.
class SaidTexts {
public:
    void add(std::function<void()> say);
    void again() const;

private:
    std::vector<std::function<void()>> says_;
};

// A window of the desktop's own whose texts are said again when the language
// changes, after the widgets' own (Qt's standard buttons) have said theirs.
template <class Window>
class SayingWindow : public Window {
public:
    using Window::Window;

protected:
    SaidTexts texts;

    bool event(QEvent* event) override
    {
        const bool taken = Window::event(event);
        if (event->type() == QEvent::LanguageChange)
            texts.again();
        return taken;
    }
};

}  // namespace kite
