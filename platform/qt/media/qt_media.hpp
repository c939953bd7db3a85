#pragma once
// The game's media commands carried out for real: music, sound effects and,
// later, the disc's videos. A command that fails under mciExecute is told to
// the player in one message naming the command and the reason; under
// mciSendStringA it fails silently. A machine without a sound output is told
// once per run; the commands then go on without sound.

#include "platform/media.hpp"
#include "platform/mci_session.hpp"
#include "platform/qt/media/sound_levels.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace kite {

class AudioBackEnd;

class QtMedia : public Media {
public:
    // Shows a message box. It may be called from inside a timer's handler
    // and may run an event loop that sends further commands.
    using ReportError = std::function<void(const std::string& message)>;

    // audioFolder: where the music and sound effects are found when the
    // working directory does not have them.
    QtMedia(std::filesystem::path audioFolder, ReportError reportError);
    QtMedia(const QtMedia&) = delete;
    QtMedia& operator=(const QtMedia&) = delete;
    ~QtMedia() override;

    void mciExecute(std::string_view command) override;
    void mciSendStringA(std::string_view command) override;

    void setSoundLevels(const SoundLevels& levels);
    void setPreferredSoundFont(const std::filesystem::path& file);
    // Empty until the music has first been opened, or without a soundfont.
    std::filesystem::path soundFontInUse() const;
    const AudioBackEnd& audio() const { return *backEnd_; }

private:
    void run(std::string_view command, bool reportFailure);

    ReportError reportError_;
    std::unique_ptr<AudioBackEnd> backEnd_;
    MciSession session_;
    std::set<std::string> noticesGiven_;
};

}  // namespace kite
