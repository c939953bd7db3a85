// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/text_script.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLoggingCategory>
#include <QWidget>

#include <opencc.h>

#include <array>
#include <cstdint>

// Category for warnings about conversion data that cannot be opened.
Q_LOGGING_CATEGORY(lcScript, "kite3.script")

namespace kite {

namespace {

// shownFamilies swaps between these two names to match the script shown.
constexpr const char* simplifiedFamily = "Noto Sans CJK SC";
constexpr const char* traditionalFamily = "Noto Sans CJK TC";

// One converter per script, opened the first time it is needed and kept:
// opening reads the dictionaries.
class Converters {
public:
    Converters() = default;
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;
    // Slots that were never opened (null) or that failed (-1) are skipped; only real handles are
    // closed.
    ~Converters()
    {
        for (opencc_t& converter : open_)
            if (usable(converter))
                opencc_close(converter);
    }

    // Null when the script needs no conversion or its data is missing.
    opencc_t converter(Script script)
    {
        // Texts are written in Simplified, so that script needs no converter.
        if (script == Script::Simplified)
            return nullptr;
        // The script's enum value indexes the three-slot arrays.
        const auto index = static_cast<std::size_t>(script);
        // Marked as tried before opening, so a failed open is warned about once and never retried.
        if (!tried_[index]) {
            tried_[index] = true;
            // Phrase by phrase, with each place's own words and forms.
            const char* config = script == Script::Taiwan ? "s2twp.json" : "s2hk.json";
            open_[index] = opencc_open(config);
            if (!usable(open_[index]))
                qCWarning(lcScript, "cannot read the conversion %s: %s; texts stay Simplified",
                          config, opencc_error());
        }
        return usable(open_[index]) ? open_[index] : nullptr;
    }

    // Returns the text unchanged when there is no converter, the text is empty, or OpenCC returns
    // null; results are cached per script.
    QString convert(const QString& text, Script script)
    {
        opencc_t to = converter(script);
        if (!to || text.isEmpty())
            return text;
        auto& known = cache_[static_cast<std::size_t>(script)];
        if (const auto it = known.constFind(text); it != known.constEnd())
            return *it;
        const QByteArray utf8 = text.toUtf8();
        // OpenCC allocates the result; it is copied into a QString before being freed with the
        // library's own release call.
        char* converted = opencc_convert_utf8(to, utf8.constData(), std::size_t(utf8.size()));
        if (!converted)
            return text;
        const QString result = QString::fromUtf8(converted);
        opencc_convert_utf8_free(converted);
        // The windows are brought up to date after every event: the same
        // captions come again and again. The panel's texts keep coming, so
        // the memory is bounded.
        if (known.size() > 4096)
            known.clear();
        known.insert(text, result);
        return result;
    }

private:
    static bool usable(opencc_t converter)
    {
        // A failed open gives (opencc_t)-1.
        return converter && reinterpret_cast<std::intptr_t>(converter) != -1;
    }

    std::array<opencc_t, 3> open_{};
    std::array<bool, 3> tried_{};
    std::array<QHash<QString, QString>, 3> cache_;
};

// One instance for the whole process; its destructor closes the handles at exit.
Converters& converters()
{
    static Converters shared;
    return shared;
}

// The script in effect; setShownScript changes it, and only to a script that can actually be
// converted.
Script& current()
{
    static Script script = Script::Simplified;
    return script;
}

bool traditionalTerritory(QLocale::Territory territory)
{
    return territory == QLocale::Taiwan || territory == QLocale::HongKong ||
           territory == QLocale::Macao;
}

}  // namespace

// Hong Kong words only for Chinese in Hong Kong or Macao; any other locale gets Taiwan. For
// example, zh_MO gives HongKong, while en_HK gives Taiwan because its language is not Chinese.
Script traditionalForLocale(const QLocale& locale)
{
    const bool hongKongWords =
        locale.language() == QLocale::Chinese &&
        (locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Macao);
    return hongKongWords ? Script::HongKong : Script::Taiwan;
}

// Traditional needs Chinese together with either a Taiwan, Hong Kong or Macao territory or the
// Traditional Han script; zh_CN and every non-Chinese locale give Simplified.
Script scriptForLocale(const QLocale& locale)
{
    if (locale.language() != QLocale::Chinese)
        return Script::Simplified;
    if (!traditionalTerritory(locale.territory()) &&
        locale.script() != QLocale::TraditionalHanScript)
        return Script::Simplified;
    return traditionalForLocale(locale);
}

Script chosenScript(ScriptChoice choice, const QLocale& locale)
{
    switch (choice) {
    case ScriptChoice::System: return scriptForLocale(locale);
    case ScriptChoice::Simplified: return Script::Simplified;
    case ScriptChoice::Traditional: return traditionalForLocale(locale);
    // The few Chinese words English leaves (a name typed in Chinese) are
    // the original's.
    case ScriptChoice::English: return Script::Simplified;
    }
    // Reached only by a ScriptChoice value outside the listed cases.
    return Script::Simplified;
}

Script shownScript()
{
    return current();
}

namespace {

Language& currentLanguage()
{
    static Language language = Language::Chinese;
    return language;
}

}  // namespace

Language shownLanguage()
{
    return currentLanguage();
}

void setShownLanguage(Language language)
{
    currentLanguage() = language;
}

// Chinese converts the given text directly. Other languages take their text from sayIn, and it
// still goes through shownText, so any Chinese left in it follows the characters shown.
QString shownWords(std::string_view utf8, const Phrase& words)
{
    if (currentLanguage() == Language::Chinese)
        return shownText(utf8);
    return shownText(sayIn(currentLanguage(), words, utf8));
}

// A script without a usable converter falls back to Simplified and returns false. The font is only
// updated when a full QApplication exists, not a bare QCoreApplication.
bool setShownScript(Script script)
{
    const bool converts = script == Script::Simplified || converters().converter(script);
    current() = converts ? script : Script::Simplified;
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QFont font = QApplication::font();
        const QStringList families = font.families();
        // A font with no family list contributes its single family, so the CJK family is still
        // swapped.
        font.setFamilies(shownFamilies(families.isEmpty() ? QStringList{font.family()} : families));
        QApplication::setFont(font);
    }
    return converts;
}

QString convertedText(const QString& text, Script script)
{
    return converters().convert(text, script);
}

QString shownText(const QString& text)
{
    return convertedText(text, current());
}

QString shownText(std::string_view utf8)
{
    return shownText(QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())));
}

QString chineseFamily(Script script)
{
    return script == Script::Simplified ? simplifiedFamily : traditionalFamily;
}

// Each Simplified or Traditional family entry becomes the current script's family in the same
// position; other families stay. For example, [A, SC] under Taiwan gives [A, TC].
QStringList shownFamilies(QStringList families)
{
    const QString wanted = chineseFamily(current());
    for (QString& family : families)
        if (family == simplifiedFamily || family == traditionalFamily)
            family = wanted;
    return families;
}

// The window comes first, then all its descendants. Each text is read back and converted in place;
// widgets with the keep-characters property are left alone.
void showWidgetTexts(QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        if (widget->property(keepsItsCharactersProperty).toBool())
            continue;
        // Only top-level widgets carry a title worth converting.
        if (widget->isWindow())
            widget->setWindowTitle(shownText(widget->windowTitle()));
        widget->setAccessibleName(shownText(widget->accessibleName()));
        widget->setAccessibleDescription(shownText(widget->accessibleDescription()));
        widget->setToolTip(shownText(widget->toolTip()));
        if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(shownText(label->text()));
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(shownText(button->text()));
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(shownText(group->title()));
        else if (auto* choices = qobject_cast<QComboBox*>(widget))
            for (int i = 0; i < choices->count(); ++i)
                choices->setItemText(i, shownText(choices->itemText(i)));
    }
}

}  // namespace kite
