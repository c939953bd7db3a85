// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What must hold for any bytes in the settings file: loading gives values in
// their ranges, and what is saved loads back unchanged. Shared by the libFuzzer target and the
// bounded random test of the ordinary suite; empty when all is well, else what broke.

#include "desktop/settings_file.hpp"

#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QString>

#include <string>

namespace kite::test {

inline std::string settingsRangeProblem(const Settings& s)
{
    if (s.scalePercent != 0 && (s.scalePercent < 100 || s.scalePercent > 400))
        return "scale " + std::to_string(s.scalePercent);
    if (s.musicVolume < 0 || s.musicVolume > 100 || s.effectsVolume < 0 || s.effectsVolume > 100)
        return "volume out of range";
    if (s.autoSpeed < 25 || s.autoSpeed > 400)
        return "auto speed " + std::to_string(s.autoSpeed);
    for (const auto& [letter, place] : s.drives) {
        if (letter < 'E' || letter > 'I')
            return std::string("drive letter ") + letter;
        if (place.empty())
            return "an empty drive";
    }
    return {};
}

// QSettings keeps the files it has read for the life of the process and
// reads one again only when its size or time has changed; each file written
// here gets a time of its own, so that no call sees an earlier one's bytes.
inline bool touchFresh(const QString& path)
{
    static qint64 serial = 0;
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(QDateTime::fromSecsSinceEpoch(++serial),
                            QFileDevice::FileModificationTime);
}

inline bool writeFresh(const QString& path, const QByteArray& bytes)
{
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            file.write(bytes) != bytes.size())
            return false;
    }
    return touchFresh(path);
}

// `folder` must exist; the files are written inside it. Saving is slow (the
// file is forced to disk), so a fuzzer may leave the round trip out of most
// of its runs.
inline std::string settingsProblem(const QByteArray& bytes, const QString& folder,
                                   bool roundTrip = true)
{
    const QString path = folder + "/kite3.conf";
    const QString again = folder + "/again.conf";
    if (!writeFresh(path, bytes) || !writeFresh(again, QByteArray()))
        return "cannot write the test files";
    const Settings loaded = loadSettings(path);
    if (std::string p = settingsRangeProblem(loaded); !p.empty())
        return p;
    if (!roundTrip)
        return {};
    if (!saveSettings(loaded, again))
        return "the loaded settings cannot be saved";
    // Read back from the disk, not from what QSettings kept of the writing.
    if (!touchFresh(again))
        return "cannot touch the saved file";
    if (!(loadSettings(again) == loaded))
        return "saved settings load back changed";
    return {};
}

}  // namespace kite::test
