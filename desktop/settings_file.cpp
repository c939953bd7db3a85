// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/settings_file.hpp"

#include "desktop/logging.hpp"
#include "play/key_value_settings.hpp"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringDecoder>

namespace kite {

namespace {

QString keyOf(std::string_view key)
{
    return QString::fromLatin1(key.data(), static_cast<qsizetype>(key.size()));
}

// The file seen as the keys and texts every store of the settings keeps, so
// that the desktop writes the same words for each value as the browser; a
// key such as "drives/E" is the value E of the group [drives].
class FileValues : public KeyValues {
public:
    explicit FileValues(QSettings& file) : file_(file) {}

    // An escape such as \xdefa decodes to half of a UTF-16 pair: no file has
    // such a name, and it cannot be written back, so it counts as no text.
    std::optional<std::string> get(std::string_view key) const override
    {
        if (!file_.contains(keyOf(key)))
            return std::nullopt;
        const QString text = file_.value(keyOf(key)).toString();
        return text.isValidUtf16() ? text.toStdString() : std::string();
    }
    bool set(std::string_view key, std::string_view value) override
    {
        file_.setValue(keyOf(key), QString::fromUtf8(value.data(), qsizetype(value.size())));
        return true;
    }
    bool erase(std::string_view key) override
    {
        file_.remove(keyOf(key));
        return true;
    }

private:
    QSettings& file_;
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
    FileValues values(file);
    return KeyValueSettingsStore(values).load();
}

bool saveSettings(const Settings& settings, const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    FileValues values(file);
    KeyValueSettingsStore(values).save(settings);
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
