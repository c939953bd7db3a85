#pragma once
// What must hold for any bytes in the settings file: loading gives values in
// their ranges, loading twice gives the same, and what is saved loads back
// unchanged. Shared by the libFuzzer target and the bounded random test of
// the ordinary suite; empty when all is well, else what broke.

#include "platform/qt/settings.hpp"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <string>

namespace kite::test {

inline bool operator==(const Settings& a, const Settings& b)
{
    return a.scalePercent == b.scalePercent && a.fullscreen == b.fullscreen &&
           a.musicVolume == b.musicVolume && a.effectsVolume == b.effectsVolume && a.muted == b.muted &&
           a.autoSpeed == b.autoSpeed && a.readAloud == b.readAloud && a.soundfont == b.soundfont &&
           a.drives == b.drives;
}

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
        if (place.isEmpty())
            return "an empty drive";
    }
    return {};
}

// `folder` must exist; the files are written inside it.
inline std::string settingsProblem(const QByteArray& bytes, const QString& folder)
{
    const QString path = folder + "/kite3.conf";
    const QString again = folder + "/again.conf";
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            return "cannot write the test file";
    }
    const Settings loaded = loadSettings(path);
    if (std::string p = settingsRangeProblem(loaded); !p.empty())
        return p;
    if (!(loadSettings(path) == loaded))
        return "two loads of one file differ";
    QFile::remove(again);
    if (!saveSettings(loaded, again))
        return "the loaded settings cannot be saved";
    if (!(loadSettings(again) == loaded))
        return "saved settings load back changed";
    return {};
}

}  // namespace kite::test
