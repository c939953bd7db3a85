// SPDX-License-Identifier: GPL-3.0-or-later
#include "play/player_settings.hpp"

#include <algorithm>

namespace kite {

namespace {

struct BringIntoRange {
    void operator()(std::string_view, int& value, Range range) const
    {
        value = std::clamp(value, range.low, range.high);
        if (range.snap)
            value = range.snap(value);
    }
    void operator()(std::string_view, bool&) const {}
    void operator()(std::string_view, std::string&) const {}
    void operator()(std::string_view, ScriptChoice&) const {}
    void operator()(std::string_view, DrivePlaces& drives) const
    {
        std::erase_if(drives, [](const auto& drive) {
            const auto& [letter, place] = drive;
            return letter < firstDriveLetter || letter > lastDriveLetter || place.empty();
        });
    }
};

}  // namespace

Settings normalised(Settings settings)
{
    forEachSetting(settings, BringIntoRange{});
    return settings;
}

PlayerSettings::PlayerSettings(SettingsStore& store)
    : store_(store),
      chosen_(normalised(store.load())),
      current_(chosen_)
{}

Settings PlayerSettings::layered() const
{
    Settings shown = chosen_;
    if (scaleForThisRun_)
        shown.scalePercent = *scaleForThisRun_;
    if (fullscreenForThisRun_)
        shown.fullscreen = *fullscreenForThisRun_;
    if (scriptForThisRun_)
        shown.script = *scriptForThisRun_;
    return shown;
}

void PlayerSettings::change(const Settings& next)
{
    const Settings wanted = normalised(next);
    Settings chosen = wanted;
    // What the player left as this run shows it stays this run's.
    if (scaleForThisRun_) {
        if (wanted.scalePercent == current_.scalePercent)
            chosen.scalePercent = chosen_.scalePercent;
        else
            scaleForThisRun_.reset();
    }
    if (fullscreenForThisRun_) {
        if (wanted.fullscreen == current_.fullscreen)
            chosen.fullscreen = chosen_.fullscreen;
        else
            fullscreenForThisRun_.reset();
    }
    if (scriptForThisRun_) {
        if (wanted.script == current_.script)
            chosen.script = chosen_.script;
        else
            scriptForThisRun_.reset();
    }
    const Settings before = current_;
    if (chosen != chosen_) {
        chosen_ = chosen;
        // A store that cannot keep them says so itself; the game goes on
        // with the choices all the same.
        store_.save(chosen_);
    }
    publish(before);
}

void PlayerSettings::edit(const std::function<void(Settings&)>& edit)
{
    Settings next = current_;
    edit(next);
    change(next);
}

void PlayerSettings::setScaleForThisRun(int percent)
{
    const Settings before = current_;
    Settings probe;
    probe.scalePercent = percent;
    scaleForThisRun_ = normalised(probe).scalePercent;
    publish(before);
}

void PlayerSettings::setFullscreenForThisRun(bool on)
{
    const Settings before = current_;
    fullscreenForThisRun_ = on;
    publish(before);
}

void PlayerSettings::setScriptForThisRun(ScriptChoice script)
{
    const Settings before = current_;
    scriptForThisRun_ = script;
    publish(before);
}

void PlayerSettings::publish(const Settings& before)
{
    current_ = layered();
    if (current_ != before)
        changed.notify(before, current_);
}

}  // namespace kite
