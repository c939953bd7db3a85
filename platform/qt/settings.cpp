/*
 * Reads and writes the player's settings in an INI file through QSettings. loadSettings checks in
 * turn that the file exists, can be read, and passes wellFormed on its raw bytes; only then does
 * it let QSettings parse the file. Any failure along the way returns a default Settings and logs
 * at most one warning. Each value then goes through a helper that falls back to its default on
 * missing or bad text. saveSettings writes every field and replaces the drives group as a whole.
 */
#include "platform/qt/settings.hpp"

#include "platform/qt/scale.hpp"

#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>

Q_LOGGING_CATEGORY(lcSettings, "kite3.settings")

namespace kite {

namespace {

// The value is parsed from trimmed text, so " 250 " reads as 250. With low 0 and high 400,
// "9999999999" becomes 400. Text that is not a number, such as "loud", returns the fallback
// without clamping it. A missing key parses the fallback itself.
int clampedInt(const QSettings& file, const QString& key, int fallback, int low, int high)
{
    bool isNumber = false;
    // Read wide, so that a huge number is clamped rather than thrown away.
    const qlonglong value = file.value(key, fallback).toString().trimmed().toLongLong(&isNumber);
    return isNumber ? static_cast<int>(std::clamp<qlonglong>(value, low, high)) : fallback;
}

// Case and surrounding spaces are ignored. A missing key reads as the fallback's own word. Any
// other text, such as "maybe", also gives the fallback.
bool boolValue(const QSettings& file, const QString& key, bool fallback)
{
    const QString text =
        file.value(key, fallback ? "true" : "false").toString().trimmed().toLower();
    if (text == "true" || text == "1" || text == "yes" || text == "on")
        return true;
    if (text == "false" || text == "0" || text == "no" || text == "off")
        return false;
    return fallback;
}

// An escape such as \xdefa decodes to half of a UTF-16 pair: no file has
// such a name, and it cannot be written back, so it counts as no text.
QString textValue(const QSettings& file, const QString& key)
{
    const QString text = file.value(key).toString();
    return text.isValidUtf16() ? text : QString();
}

// QSettings reads almost anything as INI and flags only an unclosed
// section, so a damaged file is recognised here: every line must be blank,
// a comment, a [section] or key=value with its quotes closed, in UTF-8.
bool wellFormed(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (utf8.hasError() || text.contains(QChar(0)))
        return false;
    // Splitting on LF alone leaves a CR at the end of CR LF lines; trimmed() removes it.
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
        // Both -1 (no '=') and 0 (an empty key, as in "=5") reject the file.
        if (equals <= 0)
            return false;
        int quotes = 0;
        // A backslash skips the character after it, so an escaped quote is not counted. In the
        // value "a\"b" only the two outer quotes count, which is even, so the line passes.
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
    // A missing file is the normal first run: defaults with no warning.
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
    // The bytes are checked before QSettings reads the same file itself.
    const bool damaged = !wellFormed(raw.readAll());
    raw.close();
    QSettings file(path, QSettings::IniFormat);
    if (damaged || file.status() != QSettings::NoError) {
        qCWarning(lcSettings, "the settings file %s is damaged; using the defaults",
                  qPrintable(path));
        return settings;
    }
    // 0: not chosen yet; a hand-edited scale between two steps takes the nearer.
    const int scale = clampedInt(file, "scale", 0, 0, scaleSteps.back());
    settings.scalePercent = scale == 0 ? 0 : nearestScaleStep(scale);
    settings.fullscreen = boolValue(file, "fullscreen", false);
    settings.musicVolume = clampedInt(file, "musicVolume", 100, 0, 100);
    settings.effectsVolume = clampedInt(file, "effectsVolume", 100, 0, 100);
    settings.muted = boolValue(file, "muted", false);
    // A file value of 10 is raised to 25, and 1000 is lowered to 400.
    settings.autoSpeed = clampedInt(file, "autoSpeed", 100, 25, 400);
    settings.readAloud = boolValue(file, "readAloud", false);
    settings.stepBack = boolValue(file, "stepBack", true);
    settings.skipUnread = boolValue(file, "skipUnread", false);
    settings.soundfont = textValue(file, "soundfont");
    file.beginGroup("drives");
    for (char letter = 'E'; letter <= 'I'; ++letter) {
        const QString value = textValue(file, QString(QChar(letter)));
        if (!value.isEmpty())
            settings.drives[letter] = value;
    }
    file.endGroup();
    return settings;
}

bool saveSettings(const Settings& settings, const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.setValue("scale", settings.scalePercent);
    file.setValue("fullscreen", settings.fullscreen);
    file.setValue("musicVolume", settings.musicVolume);
    file.setValue("effectsVolume", settings.effectsVolume);
    file.setValue("muted", settings.muted);
    file.setValue("autoSpeed", settings.autoSpeed);
    file.setValue("readAloud", settings.readAloud);
    file.setValue("stepBack", settings.stepBack);
    file.setValue("skipUnread", settings.skipUnread);
    file.setValue("soundfont", settings.soundfont);
    // Clearing the group first means a letter dropped from settings.drives does not survive from
    // the old file.
    file.remove("drives");
    file.beginGroup("drives");
    for (const auto& [letter, place] : settings.drives)
        file.setValue(QString(QChar(letter)), place);
    file.endGroup();
    // sync() writes now, so status() reports the outcome of this write.
    file.sync();
    return file.status() == QSettings::NoError;
}

}  // namespace kite
