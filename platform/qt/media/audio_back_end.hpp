#pragma once
// Makes the sound of the devices the media session opens: MIDI through
// FluidSynth, WAV through Qt Multimedia. Each engine looks for its sound
// output the first time a device of its kind opens; without one it goes on
// silently, still checking every file, and leaves a notice for the player.

#include "platform/mci_session.hpp"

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
    static constexpr const char* noAudioNotice = "没有找到音频输出设备,游戏将静音运行.";
    static constexpr const char* noSoundFontNotice = "没有找到 General MIDI 音色库,音乐将不会播放.";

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

private:
    MciError loadMidi(const MciDevice& device);
    MciError loadWave(const MciDevice& device);
    bool midiAudible();
    bool waveAudible();

    std::filesystem::path chosenSoundFont_;
    std::unique_ptr<FluidMidi> midi_;
    std::optional<bool> midiAudible_;
    std::optional<bool> waveAudible_;
    std::map<int, std::vector<char>> midiFiles_;
    std::map<int, std::unique_ptr<QSoundEffect>> sounds_;
    std::map<int, double> soundSeconds_;
    std::vector<std::string> notices_;
};

}  // namespace kite
