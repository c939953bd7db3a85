// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's settings file and the browser's keys and values keep the
// player's settings alike: what one keeps and reads back, the other does,
// and the same words kept read as the same values.

#include "desktop/settings_file.hpp"
#include "play/key_value_settings.hpp"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kite::testing {
namespace {

class SettingsStoresTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath("kite3.conf"); }
    // The settings kept by each store and read back.
    std::pair<Settings, Settings> roundTrip(const Settings& chosen)
    {
        QFile::remove(path());
        SettingsFile file(path());
        EXPECT_TRUE(file.save(chosen));
        MemoryKeyValues values;
        KeyValueSettingsStore store(values);
        EXPECT_TRUE(store.save(chosen));
        return {file.load(), store.load()};
    }

    QTemporaryDir folder;
};

TEST_F(SettingsStoresTest, BothStoresGiveBackTheSameValues)
{
    std::vector<Settings> cases(4);
    // cases[0]: the defaults.
    Settings& everything = cases[1];
    everything.scalePercent = 200;
    everything.fullscreen = true;
    everything.musicVolume = 1;
    everything.effectsVolume = 99;
    everything.muted = true;
    everything.autoSpeed = 25;
    everything.readAloud = true;
    everything.stepBack = false;
    everything.skipUnread = true;
    everything.script = ScriptChoice::Simplified;
    everything.soundfont = "/home/小明/音色 库/GM, \"full\".sf2";
    everything.drives = {{'E', "/媒体/光盘"}, {'F', "C:\\disc"}, {'I', "/discs/a=b;c.iso"}};
    Settings& outOfRange = cases[2];
    outOfRange.scalePercent = 137;
    outOfRange.musicVolume = 250;
    outOfRange.effectsVolume = -4;
    outOfRange.autoSpeed = 1000;
    Settings& traditional = cases[3];
    traditional.script = ScriptChoice::Traditional;
    traditional.autoSpeed = 400;
    traditional.drives = {{'H', "~/光盘"}};
    for (const Settings& chosen : cases) {
        const auto [fromFile, fromValues] = roundTrip(chosen);
        EXPECT_EQ(fromFile, fromValues);
        EXPECT_EQ(fromValues, normalised(chosen));
    }
}

TEST_F(SettingsStoresTest, TheSameWordsKeptReadAsTheSameValues)
{
    struct Case {
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"musicVolume", "40"},    {"musicVolume", " 7 "}, {"musicVolume", "loud"},
        {"musicVolume", "-3"},    {"autoSpeed", "9999"},  {"autoSpeed", "+80"},
        {"scale", "151"},         {"scale", "0"},         {"fullscreen", "true"},
        {"fullscreen", "YES"},    {"fullscreen", "off"},  {"fullscreen", "2"},
        {"stepBack", "0"},        {"skipUnread", "on"},   {"script", "traditional"},
        {"script", "Simplified"}, {"script", "other"},    {"soundfont", "/sf/GM.sf2"},
    };
    int written = 0;
    for (const Case& c : cases) {
        // A file of its own each: QSettings keeps what it read of a file
        // and may not see a rewrite of the same size within its clock's tick.
        const QString file = path() + QString::number(++written);
        QFile ini(file);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(QByteArray(c.key) + "=" + c.text + "\n");
        ini.close();
        MemoryKeyValues values;
        values.set(c.key, c.text);
        KeyValueSettingsStore store(values);
        EXPECT_EQ(SettingsFile(file).load(), store.load()) << c.key << "=" << c.text;
    }
}

}  // namespace
}  // namespace kite::testing
