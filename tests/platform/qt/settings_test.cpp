// The settings file: what is written comes back, and a missing, unreadable,
// damaged or out-of-range file gives sane values and at most one line on
// stderr, never a crash.

#include "platform/qt/settings.hpp"
#include "tests/platform/qt/settings_properties.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unistd.h>

namespace kite {
namespace {

bool sameSettings(const Settings& a, const Settings& b)
{
    return a.scalePercent == b.scalePercent && a.fullscreen == b.fullscreen &&
           a.musicVolume == b.musicVolume && a.effectsVolume == b.effectsVolume &&
           a.muted == b.muted && a.autoSpeed == b.autoSpeed && a.readAloud == b.readAloud &&
           a.stepBack == b.stepBack && a.skipUnread == b.skipUnread &&
           a.soundfont == b.soundfont && a.drives == b.drives;
}

class SettingsFile : public ::testing::Test {
protected:
    QString path() const { return folder.filePath("kite3/kite3.conf"); }

    void write(const QByteArray& bytes)
    {
        QDir().mkpath(folder.filePath("kite3"));
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Loads the file and keeps what was said on stderr.
    Settings load(const QString& from)
    {
        ::testing::internal::CaptureStderr();
        Settings settings = loadSettings(from);
        stderrText = ::testing::internal::GetCapturedStderr();
        return settings;
    }
    Settings load() { return load(path()); }

    int stderrLines() const
    {
        return static_cast<int>(std::count(stderrText.begin(), stderrText.end(), '\n'));
    }

    QTemporaryDir folder;
    std::string stderrText;
};

TEST_F(SettingsFile, EveryValueComesBackAsWritten)
{
    Settings chosen;
    chosen.scalePercent = 250;
    chosen.fullscreen = true;
    chosen.musicVolume = 35;
    chosen.effectsVolume = 0;
    chosen.muted = true;
    chosen.autoSpeed = 150;
    chosen.readAloud = true;
    chosen.stepBack = false;  // both away from their defaults
    chosen.skipUnread = true;
    chosen.soundfont = "/home/小明/音色/piano bank=1;x.sf2";
    chosen.drives = {{'E', "/media/光盘"}, {'I', "/home/小明/discs/kite3 disc.iso"}};
    ASSERT_TRUE(saveSettings(chosen, path()));  // the kite3 folder is made on the way
    EXPECT_TRUE(sameSettings(load(), chosen));
    EXPECT_EQ(stderrText, "");

    // A drive that is no longer named is gone after the next save.
    chosen.drives.erase('E');
    chosen.soundfont.clear();
    ASSERT_TRUE(saveSettings(chosen, path()));
    EXPECT_TRUE(sameSettings(load(), chosen));
}

TEST_F(SettingsFile, AMissingFileGivesTheDefaultsSilently)
{
    EXPECT_TRUE(sameSettings(load(), Settings{}));
    EXPECT_EQ(stderrText, "");
    EXPECT_FALSE(QFile::exists(path()));  // loading never creates the file
}

TEST_F(SettingsFile, AnUnreadableFileGivesTheDefaultsAndOneLine)
{
    // A folder where the file should be cannot be read as one, even by root.
    QDir().mkpath(path());
    EXPECT_TRUE(sameSettings(load(), Settings{}));
    EXPECT_EQ(stderrLines(), 1) << stderrText;
    EXPECT_NE(stderrText.find("kite3.conf"), std::string::npos) << stderrText;
}

TEST_F(SettingsFile, AFileWithoutReadPermissionGivesTheDefaultsAndOneLine)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    write("musicVolume=20\n");
    QFile::setPermissions(path(), QFile::WriteOwner);
    EXPECT_TRUE(sameSettings(load(), Settings{}));
    EXPECT_EQ(stderrLines(), 1) << stderrText;
}

TEST_F(SettingsFile, ADamagedFileGivesTheDefaultsAndOneLine)
{
    const QByteArray damaged[] = {
        QByteArray("musicVolume=20\n[drives\nE=/media/cdrom\n"),     // unclosed section
        QByteArray("musicVolume=20\nthis line is not a setting\n"),  // no '='
        QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x02T", 20),    // another file's bytes
        QByteArray("musicVolume=20\neffectsVolume=\"30\n"),          // unclosed quote
    };
    for (const QByteArray& bytes : damaged) {
        SCOPED_TRACE(bytes.toStdString());
        write(bytes);
        const Settings settings = load();
        EXPECT_TRUE(sameSettings(settings, Settings{}));
        EXPECT_EQ(stderrLines(), 1) << stderrText;
    }
}

TEST_F(SettingsFile, ValuesOutOfRangeAreClampedAndNonsenseIgnored)
{
    struct Case {
        const char* line;
        int Settings::*field;
        int expected;
    };
    const Case cases[] = {
        {"musicVolume=150", &Settings::musicVolume, 100},
        {"musicVolume=-3", &Settings::musicVolume, 0},
        {"musicVolume=loud", &Settings::musicVolume, 100},
        {"effectsVolume=101", &Settings::effectsVolume, 100},
        {"effectsVolume=-2147483648", &Settings::effectsVolume, 0},
        {"effectsVolume=99999999999999", &Settings::effectsVolume, 100},
        {"autoSpeed=5", &Settings::autoSpeed, 25},
        {"autoSpeed=1000", &Settings::autoSpeed, 400},
        {"scale=50", &Settings::scalePercent, 100},
        {"scale=999", &Settings::scalePercent, 400},
        {"scale=400", &Settings::scalePercent, 400},
        // Between two steps: the nearer.
        {"scale=190", &Settings::scalePercent, 200},
        {"scale=130", &Settings::scalePercent, 125},
        {"scale=0", &Settings::scalePercent, 0},
        {"scale=-40", &Settings::scalePercent, 0},
    };
    // A file of its own for each case: Qt keeps what it parsed of a path and
    // takes a rewrite of the same size within the same second for unchanged.
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const QString casePath = folder.filePath(QStringLiteral("case%1.conf").arg(index++));
        QFile file(casePath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(c.line) + "\n");
        file.close();
        EXPECT_EQ(load(casePath).*c.field, c.expected);
        EXPECT_EQ(stderrText, "");
    }

    write("fullscreen=perhaps\nmuted=1\nreadAloud=yes\n");
    const Settings flags = load();
    EXPECT_FALSE(flags.fullscreen);
    EXPECT_TRUE(flags.muted);
    EXPECT_TRUE(flags.readAloud);
}

TEST_F(SettingsFile, OnlyTheDrivesEToIAreTaken)
{
    write("[drives]\nD=/media/d\nE=/media/e\nI=/media/i\nJ=/media/j\n");
    const std::map<char, QString> expected = {{'E', "/media/e"}, {'I', "/media/i"}};
    EXPECT_EQ(load().drives, expected);
}

TEST_F(SettingsFile, EscapesThatAreNotWholeCharactersAreNoPlace)
{
    // \xdefa and \xd800 are halves of UTF-16 pairs; \x4e2d is a whole one.
    write("soundfont=\\xd800.sf2\n[drives]\nE=/media/e\nG=\\xdefault\nH=/\\x4e2d\n");
    const Settings loaded = load();
    EXPECT_EQ(loaded.soundfont, QString());
    const std::map<char, QString> expected = {{'E', "/media/e"}, {'H', QString::fromUtf8("/中")}};
    EXPECT_EQ(loaded.drives, expected);
    EXPECT_EQ(stderrText, "");
    // What is kept is written back as it was read, and read from the disk.
    const QString again = folder.filePath("again.conf");
    ASSERT_TRUE(saveSettings(loaded, again));
    ASSERT_TRUE(test::touchFresh(again));
    EXPECT_TRUE(sameSettings(load(again), loaded));
}

TEST_F(SettingsFile, SavingWhereNoFileCanBeMadeSaysSo)
{
    write("musicVolume=20\n");
    // A file stands where the folder would have to be.
    EXPECT_FALSE(saveSettings(Settings{}, path() + "/kite3.conf"));
}

}  // namespace
}  // namespace kite
