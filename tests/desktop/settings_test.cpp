// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: what is written comes back, and a missing, unreadable,
// damaged or out-of-range file gives sane values and at most one warning,
// never a crash.

#include "desktop/settings_file.hpp"
#include "tests/desktop/settings_properties.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <unistd.h>

namespace kite {
namespace {

class SettingsFileTest : public ::testing::Test {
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

TEST_F(SettingsFileTest, EveryValueComesBackAsWritten)
{
    Settings chosen;
    chosen.scalePercent = 250;
    chosen.fullscreen = true;
    chosen.musicVolume = 35;
    chosen.effectsVolume = 0;
    chosen.muted = true;
    chosen.autoSpeed = 150;
    chosen.readAloud = true;
    chosen.script = ScriptChoice::Traditional;
    chosen.stepBack = false;  // both away from their defaults
    chosen.skipUnread = true;
    chosen.soundfont = "/home/小明/音色/piano bank=1;x.sf2";
    chosen.drives = {{'E', "/media/光盘"}, {'I', "/home/小明/discs/kite3 disc.iso"}};
    ASSERT_TRUE(saveSettings(chosen, path()));  // the kite3 folder is made on the way
    EXPECT_TRUE(load() == chosen);
    EXPECT_EQ(stderrText, "");

    // A drive that is no longer named is gone after the next save.
    chosen.drives.erase('E');
    chosen.soundfont.clear();
    ASSERT_TRUE(saveSettings(chosen, path()));
    EXPECT_TRUE(load() == chosen);
}

TEST_F(SettingsFileTest, TheCharactersFollowTheSystemUntilChosen)
{
    struct Case {
        const char* line;
        ScriptChoice expected;
    };
    const Case cases[] = {
        {"script=simplified\n", ScriptChoice::Simplified},
        {"script=Traditional\n", ScriptChoice::Traditional},
        {"script=klingon\n", ScriptChoice::System},
        {"musicVolume=20\n", ScriptChoice::System},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        write(c.line);
        EXPECT_EQ(load().script, c.expected);
    }
    // Back to following the system: nothing is left in the file to say
    // otherwise.
    Settings chosen;
    chosen.script = ScriptChoice::Simplified;
    ASSERT_TRUE(saveSettings(chosen, path()));
    chosen.script = ScriptChoice::System;
    ASSERT_TRUE(saveSettings(chosen, path()));
    EXPECT_EQ(load().script, ScriptChoice::System);
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsSilently)
{
    EXPECT_TRUE(load() == Settings{});
    EXPECT_EQ(stderrText, "");
    EXPECT_FALSE(QFile::exists(path()));  // loading never creates the file
}

TEST_F(SettingsFileTest, AnUnreadableFileGivesTheDefaultsAndOneLine)
{
    // A folder where the file should be cannot be read as one, even by root.
    QDir().mkpath(path());
    EXPECT_TRUE(load() == Settings{});
    EXPECT_EQ(stderrLines(), 1) << stderrText;
    EXPECT_NE(stderrText.find("kite3.conf"), std::string::npos) << stderrText;
}

TEST_F(SettingsFileTest, AFileWithoutReadPermissionGivesTheDefaultsAndOneLine)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads files whatever their permissions";
    write("musicVolume=20\n");
    QFile::setPermissions(path(), QFile::WriteOwner);
    EXPECT_TRUE(load() == Settings{});
    EXPECT_EQ(stderrLines(), 1) << stderrText;
}

TEST_F(SettingsFileTest, ADamagedFileGivesTheDefaultsAndOneLine)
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
        EXPECT_TRUE(settings == Settings{});
        EXPECT_EQ(stderrLines(), 1) << stderrText;
    }
}

TEST_F(SettingsFileTest, ValuesOutOfRangeAreClampedAndNonsenseIgnored)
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

TEST_F(SettingsFileTest, OnlyTheDrivesEToIAreTaken)
{
    write("[drives]\nD=/media/d\nE=/media/e\nI=/media/i\nJ=/media/j\n");
    const DrivePlaces expected = {{'E', "/media/e"}, {'I', "/media/i"}};
    EXPECT_EQ(load().drives, expected);
}

TEST_F(SettingsFileTest, EscapesThatAreNotWholeCharactersAreNoPlace)
{
    // \xdefa and \xd800 are halves of UTF-16 pairs; \x4e2d is a whole one.
    write("soundfont=\\xd800.sf2\n[drives]\nE=/media/e\nG=\\xdefault\nH=/\\x4e2d\n");
    const Settings loaded = load();
    EXPECT_EQ(loaded.soundfont, "");
    const DrivePlaces expected = {{'E', "/media/e"}, {'H', "/中"}};
    EXPECT_EQ(loaded.drives, expected);
    EXPECT_EQ(stderrText, "");
    // What is kept is written back as it was read, and read from the disk.
    const QString again = folder.filePath("again.conf");
    ASSERT_TRUE(saveSettings(loaded, again));
    ASSERT_TRUE(test::touchFresh(again));
    EXPECT_TRUE(load(again) == loaded);
}

TEST_F(SettingsFileTest, SavingWhereNoFileCanBeMadeSaysSo)
{
    write("musicVolume=20\n");
    // A file stands where the folder would have to be.
    EXPECT_FALSE(saveSettings(Settings{}, path() + "/kite3.conf"));

    // The game's store tells it once, and the game goes on with the change.
    SettingsFile nowhere(path() + "/kite3.conf");
    PlayerSettings settings(nowhere);
    ::testing::internal::CaptureStderr();
    settings.edit([](Settings& s) { s.musicVolume = 40; });
    stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderrLines(), 1) << stderrText;
    EXPECT_EQ(settings.current().musicVolume, 40);
}

TEST_F(SettingsFileTest, TheGameStartsFromTheDefaultsOverADamagedFileAndMendsItOnTheFirstChange)
{
    write("musicVolume=20\nthis line is not a setting\n");
    SettingsFile file(path());
    ::testing::internal::CaptureStderr();
    PlayerSettings settings(file);
    stderrText = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(stderrLines(), 1) << stderrText;
    EXPECT_TRUE(settings.current() == Settings{});

    ::testing::internal::CaptureStderr();
    settings.edit([](Settings& s) { s.effectsVolume = 40; });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");  // written whole, no complaint
    ASSERT_TRUE(test::touchFresh(path()));
    Settings expected;
    expected.effectsVolume = 40;
    EXPECT_TRUE(load() == expected);
    EXPECT_EQ(stderrText, "");
}

TEST_F(SettingsFileTest, ThisRunsScaleAndFullscreenNeverReachTheFile)
{
    write("scale=250\nfullscreen=false\n");
    SettingsFile file(path());
    PlayerSettings settings(file);
    settings.setScaleForThisRun(150);
    settings.setFullscreenForThisRun(true);
    settings.edit([](Settings& s) { s.musicVolume = 30; });
    ASSERT_TRUE(test::touchFresh(path()));
    const Settings kept = load();
    EXPECT_EQ(kept.scalePercent, 250);
    EXPECT_FALSE(kept.fullscreen);
    EXPECT_EQ(kept.musicVolume, 30);
}

}  // namespace
}  // namespace kite
