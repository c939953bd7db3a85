// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the sound of the devices the media session opens: MIDI through
// FluidSynth, WAV through Qt Multimedia. Each engine looks for its sound
// output the first time a device of its kind opens; without one it goes on
// silently, still checking every file, and leaves a notice for the player.

#include "desktop/media/sound_levels.hpp"
#include "platform/mci_session.hpp"
#include "platform/phrase.hpp"

#include <filesystem>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSoundEffect;

namespace kite {

class FluidMidi;

class AudioBackEnd : public MediaBackEnd {
public:
    // Texts of the catalogue, which a message box says in the player's
    // language.
    static constexpr Template noAudio =
        T("desktop.media.no_audio", "没有找到音频输出设备,游戏将静音运行.");
    static constexpr Template noSoundFont =
        T("desktop.media.no_soundfont", "没有找到 General MIDI 音色库,音乐将不会播放.");
    static constexpr const char* noAudioNotice = noAudio.source.data();
    static constexpr const char* noSoundFontNotice = noSoundFont.source.data();

    // chosenSoundFont: the player's General MIDI soundfont; empty or not a
    // soundfont: one that Debian installs.
    explicit AudioBackEnd(std::filesystem::path chosenSoundFont = {});
    AudioBackEnd(const AudioBackEnd&) = delete;
    AudioBackEnd& operator=(const AudioBackEnd&) = delete;
    ~AudioBackEnd() override;

    MciError load(const MciDevice& device) override;
    MciError play(const MciDevice& device, bool wait) override;
    void stop(const MciDevice& device) override;
    void unload(const MciDevice& device) override;

    // What was found wrong with the machine since the last call.
    std::vector<std::string> takeNotices();

    // Applies to what plays now and to every device opened later.
    void setLevels(const SoundLevels& levels);
    // The soundfont the music is played with, once a MIDI device has opened.
    std::optional<std::filesystem::path> soundFontInUse() const { return soundFontInUse_; }
    const std::filesystem::path& chosenSoundFont() const { return chosenSoundFont_; }

    // The volumes at the back ends, as factors of 0 to 1: what the
    // synthesizer is set to once a MIDI device has opened, and what an open
    // sound effect was last given (Qt reports a sound effect's own volume
    // only while it has a sound output).
    std::optional<double> musicVolume() const;
    std::optional<double> effectVolume(int deviceId) const;

protected:
    // Whether Qt Multimedia has a sound output for the effects.
    virtual bool hasWaveOutput() const;

private:
    MciError loadMidi(const MciDevice& device);
    MciError loadWave(const MciDevice& device);
    bool midiAudible();
    bool waveAudible();
    void applyEffectsLevel(int deviceId);

    std::filesystem::path chosenSoundFont_;
    std::unique_ptr<FluidMidi> midi_;
    std::optional<bool> midiAudible_;
    std::optional<bool> waveAudible_;
    std::map<int, std::vector<char>> midiFiles_;
    std::map<int, std::unique_ptr<QSoundEffect>> sounds_;
    std::map<int, double> soundSeconds_;
    std::map<int, double> effectLevels_;
    std::vector<std::string> notices_;
    SoundLevels levels_;
    std::optional<std::filesystem::path> soundFontInUse_;
};

}  // namespace kite
