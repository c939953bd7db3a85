// SPDX-License-Identifier: GPL-3.0-or-later
// The settings kept as texts under keys, as the browser keeps them: each
// value reads back as written, a text not of its kind leaves the default,
// and a value out of range comes back in range.

#include "play/key_value_settings.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kite::testing {
namespace {

// Every field is set away from its default, so a field that save or load dropped would no longer
// compare equal. Drives are kept under "drives/<letter>" and numbers as decimal text.
TEST(KeyValueSettings, EveryValueReadsBackAsWritten)
{
    Settings chosen;
    chosen.scalePercent = 150;
    chosen.fullscreen = true;
    chosen.musicVolume = 0;
    chosen.effectsVolume = 35;
    chosen.muted = true;
    chosen.autoSpeed = 400;
    chosen.readAloud = true;
    chosen.stepBack = false;
    chosen.skipUnread = true;
    chosen.script = ScriptChoice::Traditional;
    chosen.soundfont = "/音色/GM.sf2";
    chosen.drives = {{'E', "/媒体/光盘"}, {'I', "/discs/disc.iso"}};
    MemoryKeyValues kept;
    KeyValueSettingsStore store(kept);
    ASSERT_TRUE(store.save(chosen));
    EXPECT_EQ(store.load(), chosen);
    EXPECT_EQ(kept.get("drives/E"), "/媒体/光盘");
    EXPECT_EQ(kept.get("autoSpeed"), "400");

    // Back to following the system, and a drive dropped: nothing kept says
    // otherwise any more.
    chosen.script = ScriptChoice::System;
    chosen.drives.erase('I');
    ASSERT_TRUE(store.save(chosen));
    EXPECT_EQ(store.load(), chosen);
    EXPECT_FALSE(kept.get("script"));
    EXPECT_FALSE(kept.get("drives/I"));
}

TEST(KeyValueSettings, WhatIsKeptIsReadAsTheSettingsFileReadsIt)
{
    struct Case {
        const char* key;
        const char* text;
        // Each case checks only the field its key feeds; the lambdas that compare with defaults
        // capture it by reference.
        std::function<bool(const Settings&)> holds;
    };
    const Settings defaults;
    // Numbers may carry spaces or a leading +; other text, including "40%" and an empty string,
    // leaves the default. Out-of-range numbers are clamped, not refused: -5 gives 0, and autoSpeed
    // stays within 25 to 400. A scale of 151 snaps to nearestScaleStep. Booleans and script names
    // ignore case, an unknown script means System, and a drive with an empty path or letter J is
    // dropped.
    const Case cases[] = {
        {"musicVolume", " 40 ", [](const Settings& s) { return s.musicVolume == 40; }},
        {"musicVolume", "+40", [](const Settings& s) { return s.musicVolume == 40; }},
        {"musicVolume", "loud",
         [&](const Settings& s) { return s.musicVolume == defaults.musicVolume; }},
        {"musicVolume", "40%",
         [&](const Settings& s) { return s.musicVolume == defaults.musicVolume; }},
        {"musicVolume", "",
         [&](const Settings& s) { return s.musicVolume == defaults.musicVolume; }},
        {"musicVolume", "-5", [](const Settings& s) { return s.musicVolume == 0; }},
        {"autoSpeed", "99999999999", [](const Settings& s) { return s.autoSpeed == 400; }},
        {"autoSpeed", "10", [](const Settings& s) { return s.autoSpeed == 25; }},
        {"scale", "0", [](const Settings& s) { return s.scalePercent == 0; }},
        {"scale", "151", [](const Settings& s) { return s.scalePercent == nearestScaleStep(151); }},
        {"fullscreen", "Yes", [](const Settings& s) { return s.fullscreen; }},
        {"fullscreen", "on", [](const Settings& s) { return s.fullscreen; }},
        {"fullscreen", "maybe",
         [&](const Settings& s) { return s.fullscreen == defaults.fullscreen; }},
        {"stepBack", "0", [](const Settings& s) { return !s.stepBack; }},
        {"script", "SIMPLIFIED",
         [](const Settings& s) { return s.script == ScriptChoice::Simplified; }},
        {"script", "klingon", [](const Settings& s) { return s.script == ScriptChoice::System; }},
        {"drives/E", "", [](const Settings& s) { return s.drives.empty(); }},
        {"drives/J", "/x", [](const Settings& s) { return s.drives.empty(); }},
    };
    // A fresh store for each case, so no key from one case leaks into the next.
    for (const Case& c : cases) {
        MemoryKeyValues kept;
        kept.set(c.key, c.text);
        KeyValueSettingsStore store(kept);
        EXPECT_TRUE(c.holds(store.load())) << c.key << " = \"" << c.text << "\"";
    }
}

// A storage that is full refuses every write.
class FullKeyValues : public MemoryKeyValues {
public:
    // Refuses every key, so no setting can be written.
    bool set(std::string_view, std::string_view) override { return false; }
};

TEST(KeyValueSettings, AStorageThatRefusesIsAFailedSave)
{
    FullKeyValues full;
    KeyValueSettingsStore store(full);
    // Save reports the refusal, and load then sees nothing written and returns the defaults.
    EXPECT_FALSE(store.save(Settings{}));
    EXPECT_EQ(store.load(), Settings{});
}

}  // namespace
}  // namespace kite::testing
