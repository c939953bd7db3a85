// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/settings_file.hpp"

#include "platform/qt/logging.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <limits>

namespace kite {

namespace {

QString keyOf(std::string_view key)
{
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// An escape such as \xdefa decodes to half of a UTF-16 pair: no file has
// such a name, and it cannot be written back, so it counts as no text.
std::string textValue(const QSettings& file, const QString& key)
{
    const QString text = file.value(key).toString();
    return text.isValidUtf16() ? text.toStdString() : std::string();
}

// Takes what the file holds over the defaults; a value that is missing or
// not of its kind leaves the default. Ranges are the settings' own business.
struct Reader {
    QSettings& file;

    void operator()(std::string_view key, int& value, Range) const
    {
        bool isNumber = false;
        // Read wide, so that a huge number ends at the top of its range
        // rather than thrown away.
        const qlonglong number = file.value(keyOf(key)).toString().trimmed().toLongLong(&isNumber);
        if (isNumber)
            value = static_cast<int>(std::clamp<qlonglong>(number, std::numeric_limits<int>::min(),
                                                           std::numeric_limits<int>::max()));
    }
    void operator()(std::string_view key, bool& value) const
    {
        const QString text = file.value(keyOf(key)).toString().trimmed().toLower();
        if (text == "true" || text == "1" || text == "yes" || text == "on")
            value = true;
        else if (text == "false" || text == "0" || text == "no" || text == "off")
            value = false;
    }
    void operator()(std::string_view key, std::string& value) const
    {
        if (file.contains(keyOf(key)))
            value = textValue(file, keyOf(key));
    }
    // Anything but the three words follows the system.
    void operator()(std::string_view key, ScriptChoice& value) const
    {
        const QString text = file.value(keyOf(key)).toString().trimmed().toLower();
        value = text == "simplified"    ? ScriptChoice::Simplified
                : text == "traditional" ? ScriptChoice::Traditional
                : text == "english"     ? ScriptChoice::English
                                        : ScriptChoice::System;
    }
    void operator()(std::string_view key, DrivePlaces& drives) const
    {
        file.beginGroup(keyOf(key));
        for (char letter = firstDriveLetter; letter <= lastDriveLetter; ++letter) {
            std::string place = textValue(file, QString(QChar(letter)));
            if (!place.empty())
                drives[letter] = std::move(place);
        }
        file.endGroup();
    }
};

struct Writer {
    QSettings& file;

    void operator()(std::string_view key, int value, Range) const
    {
        file.setValue(keyOf(key), value);
    }
    void operator()(std::string_view key, bool value) const { file.setValue(keyOf(key), value); }
    void operator()(std::string_view key, const std::string& value) const
    {
        file.setValue(keyOf(key), QString::fromStdString(value));
    }
    // Following the system leaves nothing in the file to say otherwise.
    void operator()(std::string_view key, ScriptChoice value) const
    {
        switch (value) {
        case ScriptChoice::System: file.remove(keyOf(key)); break;
        case ScriptChoice::Simplified: file.setValue(keyOf(key), "simplified"); break;
        case ScriptChoice::Traditional: file.setValue(keyOf(key), "traditional"); break;
        case ScriptChoice::English: file.setValue(keyOf(key), "english"); break;
        }
    }
    void operator()(std::string_view key, const DrivePlaces& drives) const
    {
        // A drive no longer named goes from the file.
        file.remove(keyOf(key));
        file.beginGroup(keyOf(key));
        for (const auto& [letter, place] : drives)
            file.setValue(QString(QChar(letter)), QString::fromStdString(place));
        file.endGroup();
    }
};

// QSettings reads almost anything as INI and flags only an unclosed
// section, so a damaged file is recognised here: every line must be blank,
// a comment, a [section] or key=value with its quotes closed, in UTF-8.
bool wellFormed(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0)))
        return false;
    for (const QString& line : text.split('\n')) {
        const QString entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith(';') || entry.startsWith('#'))
            continue;
        if (entry.startsWith('[')) {
            if (!entry.endsWith(']'))
                return false;
            continue;
        }
        const qsizetype equals = entry.indexOf('=');
        if (equals <= 0)
            return false;
        int quotes = 0;
        for (qsizetype i = equals + 1; i < entry.size(); ++i) {
            if (entry[i] == '\\')
                ++i;
            else if (entry[i] == '"')
                ++quotes;
        }
        if (quotes % 2 != 0)
            return false;
    }
    return true;
}

}  // namespace

QString settingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/kite3/kite3.conf");
}

Settings loadSettings(const QString& path)
{
    Settings settings;
    const QFileInfo info(path);
    if (!info.exists())
        return settings;
    if (!info.isFile() || !info.isReadable()) {
        qCWarning(lcSettings, "cannot read the settings file %s; using the defaults",
                  qPrintable(path));
        return settings;
    }
    QFile raw(path);
    if (!raw.open(QIODevice::ReadOnly)) {
        qCWarning(lcSettings, "cannot read the settings file %s; using the defaults",
                  qPrintable(path));
        return settings;
    }
    const bool damaged = !wellFormed(raw.readAll());
    raw.close();
    QSettings file(path, QSettings::IniFormat);
    if (damaged || file.status() != QSettings::NoError) {
        qCWarning(lcSettings, "the settings file %s is damaged; using the defaults",
                  qPrintable(path));
        return settings;
    }
    forEachSetting(settings, Reader{file});
    return normalised(settings);
}

bool saveSettings(const Settings& settings, const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    forEachSetting(settings, Writer{file});
    file.sync();
    // A damaged file read on the way leaves a format error behind, though
    // it was written anew all the same; only a refused write is a failure.
    return file.status() != QSettings::AccessError;
}

bool SettingsFile::save(const Settings& settings)
{
    if (saveSettings(settings, path_))
        return true;
    qCWarning(lcSettings, "could not write the settings file %s", qPrintable(path_));
    return false;
}

}  // namespace kite
