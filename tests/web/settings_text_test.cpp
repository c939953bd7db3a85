// SPDX-License-Identifier: GPL-3.0-or-later
// The browser keeps the player's settings as the text of the desktop's
// settings file: what it writes it reads back, and what it cannot make sense
// of leaves the defaults.

#include "web/module/settings_text.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kite {
namespace {

// Every field differs from its default, including a non-ASCII soundfont path and two drives, and
// still comes back equal; default settings also round-trip.
TEST(SettingsText, WhatIsWrittenIsReadBack)
{
    Settings chosen;
    chosen.scalePercent = 150;
    chosen.fullscreen = true;
    chosen.musicVolume = 40;
    chosen.effectsVolume = 0;
    chosen.muted = true;
    chosen.autoSpeed = 200;
    chosen.readAloud = true;
    chosen.stepBack = false;
    chosen.skipUnread = true;
    chosen.script = ScriptChoice::Traditional;
    chosen.soundfont = "/usr/share/sounds/sf2/音色.sf2";
    chosen.drives = {{'E', "/media/disc"}, {'G', "/home/me/disc.iso"}};
    EXPECT_EQ(settingsFromText(settingsText(chosen)), chosen);
    EXPECT_EQ(settingsFromText(settingsText(Settings{})), Settings{});
}

TEST(SettingsText, UsesTheDesktopFilesKeysAndUnits)
{
    Settings chosen;
    chosen.musicVolume = 80;
    chosen.muted = true;
    chosen.drives = {{'E', "/media/disc"}};
    const std::string text = settingsText(chosen);
    // Values are written in the file's own units; autoSpeed appears at its default of 100, and
    // drives go in their own section.
    for (const char* line : {"[General]\n", "musicVolume=80\n", "muted=true\n", "autoSpeed=100\n",
                             "skipUnread=false\n", "[drives]\nE=/media/disc\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
    // The default script choice writes no script line at all.
    EXPECT_EQ(text.find("script="), std::string::npos) << "following the system is said by no line";
}

TEST(SettingsText, WhatMakesNoSenseLeavesTheDefaults)
{
    Settings highMusic;
    highMusic.musicVolume = 100;
    Settings fastest;
    fastest.autoSpeed = 400;
    Settings slowest;
    slowest.autoSpeed = 25;
    Settings quiet;
    quiet.musicVolume = 30;
    quiet.muted = true;
    Settings simplified;
    simplified.script = ScriptChoice::Simplified;
    // Numbers out of range are clamped (a huge musicVolume gives 100, autoSpeed -7 gives 25, a
    // huge autoSpeed gives 400), spaces and CRLF are trimmed, "ON" counts as true, and values that
    // cannot be read leave the defaults.
    const struct {
        const char* text;
        Settings want;
    } cases[] = {
        {"", Settings{}},
        {"garbage\n\x01\x02=\n[unclosed\n=5\n", Settings{}},
        {"[General]\nmusicVolume=loud\nmuted=perhaps\nautoSpeed=12abc\n", Settings{}},
        {"musicVolume=100000000000000000000\n", highMusic},
        {"autoSpeed=-7\n", slowest},
        {"autoSpeed=99999999999999999999\n", fastest},
        {"  musicVolume = 30 \r\nmuted=ON\r\n", quiet},
        {"script=Simplified\n", simplified},
        {"script=klingon\n", Settings{}},
        {"[drives]\nE=\nZ=/media/z\n", Settings{}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(settingsFromText(c.text), c.want) << c.text;
}

}  // namespace
}  // namespace kite
