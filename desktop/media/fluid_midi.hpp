// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// General MIDI playback through FluidSynth: one synthesizer with a soundfont,
// one player per open device, and an audio driver when the machine has a
// sound output. Without a driver nothing advances by itself; render() then
// pulls the sound into memory, which is how the tests listen to it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>

#include <fluidsynth/types.h>

namespace kite {

class FluidMidi {
public:
    // A normal level without clipping when several instruments play at once
    // (FluidSynth's default of 0.2 is very quiet).
    static constexpr double gain = 0.6;

    FluidMidi();
    FluidMidi(const FluidMidi&) = delete;
    FluidMidi& operator=(const FluidMidi&) = delete;
    ~FluidMidi();

    // The General MIDI soundfonts that Debian's packages install, best first.
    static std::span<const std::filesystem::path> debianSoundFonts();
    // The player's chosen soundfont if it is one, else the first candidate
    // that is one; nothing when none is.
    static std::optional<std::filesystem::path> findSoundFont(
        const std::filesystem::path& chosen = {},
        std::span<const std::filesystem::path> candidates = debianSoundFonts());
    static bool isMidiFile(const std::filesystem::path& file);

    bool loadSoundFont(const std::filesystem::path& file);
    // Opens the sound output through PulseAudio, or else ALSA; never JACK,
    // which would try to start a server. False when neither has a device.
    bool startAudio();
    bool hasAudio() const { return driver_ != nullptr; }
    int sampleRate() const;

    // Plays a whole MIDI file from its start under the given key, replacing
    // what that key played before. False if the bytes are not a MIDI file.
    bool start(int key, std::span<const char> midiFile);
    // Stops and frees the player of the key, silencing its notes.
    void stop(int key);
    bool playing(int key) const;
    bool anyPlaying() const;

    // The player's music volume, 0 to 1, on top of the normal gain; it also
    // reaches the notes already sounding.
    void setVolume(double level);
    // What the synthesizer is set to, as a share of the normal gain.
    double volume() const;

    // Fills interleaved stereo 16-bit samples; only without an audio driver,
    // which would otherwise be pulling from the same synthesizer.
    void render(std::span<std::int16_t> stereo);

private:
    fluid_settings_t* settings_ = nullptr;
    fluid_synth_t* synth_ = nullptr;
    fluid_audio_driver_t* driver_ = nullptr;
    std::map<int, fluid_player_t*> players_;
};

}  // namespace kite
