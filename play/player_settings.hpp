// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's choices around the game: their values, defaults and ranges,
// where they are kept, a layer for this run only (--scale, --fullscreen) and
// one signal for every change. None of this reaches the game's rules.
//
// A new setting is a field of Settings and its line in forEachSetting; the
// stores and the ranges follow from there.

#include "platform/scale_steps.hpp"
#include "platform/signal.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kite {

// Disc drives: letter 'E' to 'I' to a folder or an ISO 9660 image.
using DrivePlaces = std::map<char, std::string>;
inline constexpr char firstDriveLetter = 'E';
inline constexpr char lastDriveLetter = 'I';

// The characters the texts are shown in (文字), or English: until the player
// chooses, those of the system's language.
enum class ScriptChoice { System, Simplified, Traditional, English };

struct Settings {
    // The windows' scale in percent; 0 means "not chosen yet": the view picks
    // the largest step that fits the screen.
    int scalePercent = 0;
    bool fullscreen = false;
    int musicVolume = 100;
    int effectsVolume = 100;
    bool muted = false;
    // Auto-advance speed in percent of the normal pace (50 = twice as slow).
    int autoSpeed = 100;
    bool readAloud = false;
    // Backspace and Ctrl+Z step back over the last action in the main window.
    bool stepBack = true;
    // Skipping goes on over text never read before instead of stopping there.
    bool skipUnread = false;
    ScriptChoice script = ScriptChoice::System;
    // In English, the Chinese original is shown under each text, for learners.
    bool showOriginal = false;
    // A General MIDI soundfont chosen by the player (UTF-8); empty: look one up.
    std::string soundfont;
    DrivePlaces drives;

    bool operator==(const Settings&) const = default;
};

// The values a whole-number setting may take; `snap` then moves a value in
// range to one of the steps it allows.
struct Range {
    int low;
    int high;
    int (*snap)(int) = nullptr;
};

// 0 stays "not chosen yet"; any other scale goes to the nearest step.
inline int snapScale(int percent)
{
    return percent == 0 ? 0 : nearestScaleStep(percent);
}

// Every setting with the key it is kept under, in the order of the file.
// `visit` is called as visit(key, int&, Range), visit(key, bool&),
// visit(key, std::string&), visit(key, ScriptChoice&) and visit(key, DrivePlaces&).
template <typename Values, typename Visit>
void forEachSetting(Values& s, Visit&& visit)
{
    visit(std::string_view("scale"), s.scalePercent, Range{0, scaleSteps.back(), snapScale});
    visit(std::string_view("fullscreen"), s.fullscreen);
    visit(std::string_view("musicVolume"), s.musicVolume, Range{0, 100});
    visit(std::string_view("effectsVolume"), s.effectsVolume, Range{0, 100});
    visit(std::string_view("muted"), s.muted);
    visit(std::string_view("autoSpeed"), s.autoSpeed, Range{25, 400});
    visit(std::string_view("readAloud"), s.readAloud);
    visit(std::string_view("stepBack"), s.stepBack);
    visit(std::string_view("skipUnread"), s.skipUnread);
    visit(std::string_view("soundfont"), s.soundfont);
    visit(std::string_view("script"), s.script);
    visit(std::string_view("showOriginal"), s.showOriginal);
    visit(std::string_view("drives"), s.drives);
}

// The same values, each brought into its range.
Settings normalised(Settings settings);

// Where the settings are kept between runs: an INI file on the desktop, the
// browser's local storage, or nothing at all.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    // What is kept, in range; the defaults where nothing usable is kept.
    virtual Settings load() = 0;
    // Keeps every value; false when they could not be kept.
    virtual bool save(const Settings& settings) = 0;
};

// Keeps the settings for as long as it lives: a game whose player's choices
// are not to be touched (the screenshots, tests) starts from the defaults.
class MemorySettingsStore : public SettingsStore {
public:
    MemorySettingsStore() = default;
    explicit MemorySettingsStore(Settings kept) : kept_(std::move(kept)) {}
    Settings load() override { return normalised(kept_); }
    bool save(const Settings& settings) override
    {
        kept_ = settings;
        return true;
    }
    const Settings& kept() const { return kept_; }

private:
    Settings kept_;
};

// The one owner of the player's settings while the game runs.
class PlayerSettings {
public:
    // Reads the store at once.
    explicit PlayerSettings(SettingsStore& store);
    PlayerSettings(const PlayerSettings&) = delete;
    PlayerSettings& operator=(const PlayerSettings&) = delete;

    // What the game shows now: the player's choices with this run's layer
    // over them.
    const Settings& current() const { return current_; }
    // The player's choices, as the store keeps them.
    const Settings& chosen() const { return chosen_; }

    // The player chose `next` (all of it, as current() with some values
    // changed). Each value is brought into its range; a value of this run
    // that the player changes is the player's choice from then on, one left
    // alone stays this run's. The store keeps the choices and `changed`
    // fires once, when anything changed at all.
    void change(const Settings& next);
    void edit(const std::function<void(Settings&)>& edit);

    // --scale and --fullscreen: shown this run, never kept.
    void setScaleForThisRun(int percent);
    void setFullscreenForThisRun(bool on);
    void setScriptForThisRun(ScriptChoice script);

    // Fires after every change of current() with the values before and now.
    Signal<const Settings& /*before*/, const Settings& /*now*/> changed;

private:
    Settings layered() const;
    void publish(const Settings& before);

    SettingsStore& store_;
    Settings chosen_;
    std::optional<int> scaleForThisRun_;
    std::optional<bool> fullscreenForThisRun_;
    std::optional<ScriptChoice> scriptForThisRun_;
    Settings current_;
};

}  // namespace kite
