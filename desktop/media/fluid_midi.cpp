// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/fluid_midi.hpp"

#include <fluidsynth.h>

#include <algorithm>
#include <cstring>

namespace kite {

FluidMidi::FluidMidi()
{
    settings_ = new_fluid_settings();
    fluid_settings_setnum(settings_, "synth.gain", gain);
    // Pinning the samples in memory needs a privilege the game does not have;
    // asking for it only prints a warning.
    fluid_settings_setint(settings_, "synth.lock-memory", 0);
    // Loads only the instruments a piece uses: the full General MIDI sets
    // are large.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = new_fluid_synth(settings_);
}

FluidMidi::~FluidMidi()
{
    // The driver's thread pulls from the synthesizer and so runs the players:
    // it goes first.
    if (driver_)
        delete_fluid_audio_driver(driver_);
    driver_ = nullptr;
    for (const auto& [key, player] : players_) {
        fluid_player_stop(player);
        delete_fluid_player(player);
    }
    players_.clear();
    if (synth_)
        delete_fluid_synth(synth_);
    delete_fluid_settings(settings_);
}

std::span<const std::filesystem::path> FluidMidi::debianSoundFonts()
{
    // default-GM.sf2 is the alternative the administrator chose among the
    // installed General MIDI fonts; the others are the fonts themselves, in
    // case the alternative is missing.
    static const std::filesystem::path fonts[] = {
        "/usr/share/sounds/sf2/default-GM.sf2",        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",        "/usr/share/sounds/sf3/default-GM.sf3",
        "/usr/share/sounds/sf3/MuseScore_General.sf3",
    };
    return fonts;
}

std::optional<std::filesystem::path> FluidMidi::findSoundFont(
    const std::filesystem::path& chosen, std::span<const std::filesystem::path> candidates)
{
    if (!chosen.empty() && fluid_is_soundfont(chosen.c_str()))
        return chosen;
    for (const std::filesystem::path& candidate : candidates)
        if (fluid_is_soundfont(candidate.c_str()))
            return candidate;
    return std::nullopt;
}

bool FluidMidi::isMidiFile(const std::filesystem::path& file)
{
    return fluid_is_midifile(file.c_str()) != 0;
}

bool FluidMidi::loadSoundFont(const std::filesystem::path& file)
{
    return synth_ && fluid_synth_sfload(synth_, file.c_str(), 1) != FLUID_FAILED;
}

bool FluidMidi::startAudio()
{
    if (driver_)
        return true;
    if (!synth_)
        return false;
    for (const char* name : {"pulseaudio", "alsa"}) {
        if (fluid_settings_setstr(settings_, "audio.driver", name) != FLUID_OK)
            continue;
        driver_ = new_fluid_audio_driver(settings_, synth_);
        if (driver_)
            return true;
    }
    return false;
}

int FluidMidi::sampleRate() const
{
    double rate = 0;
    fluid_settings_getnum(settings_, "synth.sample-rate", &rate);
    return static_cast<int>(rate);
}

bool FluidMidi::start(int key, std::span<const char> midiFile)
{
    stop(key);
    // The player reads the file only once it runs, and then drops a bad one
    // without a word; the header at least is checked here.
    if (!synth_ || midiFile.size() < 14 || std::memcmp(midiFile.data(), "MThd", 4) != 0)
        return false;
    fluid_player_t* player = new_fluid_player(synth_);
    if (!player)
        return false;
    if (fluid_player_add_mem(player, midiFile.data(), midiFile.size()) != FLUID_OK ||
        fluid_player_play(player) != FLUID_OK) {
        delete_fluid_player(player);
        return false;
    }
    players_[key] = player;
    return true;
}

void FluidMidi::stop(int key)
{
    const auto it = players_.find(key);
    if (it == players_.end())
        return;
    fluid_player_t* player = it->second;
    players_.erase(it);
    fluid_player_stop(player);
    fluid_player_join(player);
    delete_fluid_player(player);
    // A stopped player leaves its sounding notes to ring on.
    fluid_synth_all_sounds_off(synth_, -1);
}

bool FluidMidi::playing(int key) const
{
    const auto it = players_.find(key);
    return it != players_.end() && fluid_player_get_status(it->second) == FLUID_PLAYER_PLAYING;
}

bool FluidMidi::anyPlaying() const
{
    return std::any_of(players_.begin(), players_.end(), [](const auto& entry) {
        return fluid_player_get_status(entry.second) == FLUID_PLAYER_PLAYING;
    });
}

void FluidMidi::setVolume(double level)
{
    if (synth_)
        fluid_synth_set_gain(synth_, static_cast<float>(gain * std::clamp(level, 0.0, 1.0)));
}

double FluidMidi::volume() const
{
    return synth_ ? fluid_synth_get_gain(synth_) / gain : 0;
}

void FluidMidi::render(std::span<std::int16_t> stereo)
{
    const int frames = static_cast<int>(stereo.size() / 2);
    if (driver_ || !synth_ || frames == 0) {
        std::fill(stereo.begin(), stereo.end(), std::int16_t{0});
        return;
    }
    fluid_synth_write_s16(synth_, frames, stereo.data(), 0, 2, stereo.data(), 1, 2);
}

}  // namespace kite
