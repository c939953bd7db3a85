// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/shown_words.hpp"

#include "catalogue/catalogue.hpp"
#include "desktop/text_script.hpp"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kite {

namespace {

// Process-wide toggle read by originalShown and originalUnder; as a function-local static it
// starts false and changes only through setOriginalShown.
bool& originalFlag()
{
    static bool shown = false;
    return shown;
}

// CRLF becomes LF first, and then trailing spaces, line feeds, carriage returns and tabs are cut;
// leading and inner blanks stay, so "Hi \r\n\t" gives "Hi".
QString withoutTrailingBlanks(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    qsizetype end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\n' || text[end - 1] == '\r' ||
                       text[end - 1] == '\t'))
        --end;
    text.truncate(end);
    return text;
}

}  // namespace

// The Chinese must be filled in before the arguments are moved into the phrase; reversing the two
// lines would hand said empty arguments.
QString shownOwn(const Template& t, std::vector<PhraseArg> args)
{
    const std::string chinese = said(t, args);
    return shownWords(chinese, phrase(t, std::move(args)));
}

QString shownPlayText(std::string_view chinese, const Phrase& words)
{
    return shownWords(chinese, words);
}

// A linear scan on every call, and the first match wins; entries with placeholders are skipped
// because a text handed on as bare Chinese has no values to fill them.
Phrase knownPhrase(std::string_view chinese)
{
    for (const CatalogueEntry& entry : catalogueEntries())
        if (entry.chinese == chinese && argumentNames(entry.chinese).empty())
            return Phrase{std::string(entry.id), {}, {}};
    return {};
}

QString shownMessage(std::string_view chinese, const Phrase& words)
{
    return withoutTrailingBlanks(shownWords(chinese, words));
}

bool originalShown()
{
    return originalFlag();
}

void setOriginalShown(bool shown)
{
    originalFlag() = shown;
}

// An empty id marks words that do not come from the catalogue. The original passes through
// shownText, so it follows the characters shown now.
QString originalUnder(std::string_view chinese, const Phrase& words)
{
    if (!originalFlag() || shownLanguage() != Language::English || words.id.empty())
        return {};
    return withoutTrailingBlanks(shownText(chinese));
}

// A pixel size above zero means the font was set in pixels; otherwise it is scaled in points. For
// example, 20 px gives 16, 10 px gives 9 (the floor), 12 pt gives 9.6, and 8 pt gives 7.
QFont originalFont(QFont text)
{
    // Small enough to stand back from the English, large enough for the
    // strokes of a character.
    constexpr double smaller = 0.8;
    if (text.pixelSize() > 0)
        text.setPixelSize(std::max(9, static_cast<int>(std::lround(text.pixelSize() * smaller))));
    else
        text.setPointSizeF(std::max(7.0, text.pointSizeF() * smaller));
    return text;
}

// LanguageChange is sent synchronously, so a SayingWindow runs its SaidTexts during the loop; a
// QPointer in the snapshot turns null if an earlier window's handler destroyed it.
void sayOwnTextsAgain()
{
    // A window may close while another one redraws: each is asked only
    // while it is still there.
    QList<QPointer<QWidget>> windows;
    for (QWidget* window : QApplication::topLevelWidgets())
        windows.append(window);
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &change);
    }
}

// Runs the text once at once and keeps it, so anything the callback captures must outlive this
// SaidTexts.
void SaidTexts::add(std::function<void()> say)
{
    say();
    says_.push_back(std::move(say));
}

// Replays every stored text in the order it was added.
void SaidTexts::again() const
{
    for (const std::function<void()>& say : says_)
        say();
}

}  // namespace kite
