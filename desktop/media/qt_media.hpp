// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's media commands carried out for real: music, sound effects and
// the disc's videos. A command that fails under mciExecute is told to
// the player in one message naming the command and the reason; under
// mciSendStringA it fails silently. A machine without a sound output is told
// once per run; the commands then go on without sound.

#include "desktop/media/media_module.hpp"
#include "desktop/media/sound_levels.hpp"
#include "platform/mci_session.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace kite {

class AudioBackEnd;
class VideoBackEnd;

class QtMedia : public MediaModule {
public:
    // Shows a message box. It may be called from inside a timer's handler
    // and may run an event loop that sends further commands.
    using ReportError = std::function<void(const std::string& message)>;

    // audioFolder: where the music and sound effects are found when the
    // working directory does not have them. chosenSoundFont: the player's
    // General MIDI soundfont, empty to use one that Debian installs.
    QtMedia(std::filesystem::path audioFolder, ReportError reportError,
            std::filesystem::path chosenSoundFont = {});
    QtMedia(const QtMedia&) = delete;
    QtMedia& operator=(const QtMedia&) = delete;
    ~QtMedia() override;

    void mciExecute(std::string_view command) override;
    void mciSendStringA(std::string_view command) override;

    void setSoundLevels(const SoundLevels& levels) override;
    std::filesystem::path soundFont() override;
    const AudioBackEnd& audio() const { return *audio_; }

    void useDiscDrives(const DriveChoices& choices) override;
    // Any other resolver of drive letters, which outlives the back end.
    void setDrives(DriveResolver* drives) { session_.setDrives(drives); }

private:
    // Sound to the audio back end, video to the video back end.
    class Router : public MediaBackEnd {
    public:
        Router(MediaBackEnd& audio, MediaBackEnd& video) : audio_(audio), video_(video) {}
        MciError load(const MciDevice& device) override { return of(device).load(device); }
        MciError play(const MciDevice& device, bool wait) override
        {
            return of(device).play(device, wait);
        }
        void stop(const MciDevice& device) override { of(device).stop(device); }
        void unload(const MciDevice& device) override { of(device).unload(device); }

    private:
        MediaBackEnd& of(const MciDevice& device)
        {
            return device.kind == MediaKind::Video ? video_ : audio_;
        }
        MediaBackEnd& audio_;
        MediaBackEnd& video_;
    };

    void run(std::string_view command, bool reportFailure);

    ReportError reportError_;
    std::unique_ptr<DiscDrives> discDrives_;
    std::unique_ptr<AudioBackEnd> audio_;
    std::unique_ptr<VideoBackEnd> video_;
    Router backEnd_;
    MciSession session_;
    std::set<std::string> noticesGiven_;
};

}  // namespace kite
