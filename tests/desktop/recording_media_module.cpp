// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in media module for the lazy loader's tests: every call that
// crosses the boundary comes back to the game as a message, in order.

#include "desktop/media/media_module.hpp"

#include <QtGlobal>

#include <string>

namespace {

// Turns each MediaModule call into one line of text sent through the host's reportError, so the
// loader's tests read the calls back in the order they were made.
class RecordingModule final : public kite::MediaModule {
public:
    explicit RecordingModule(kite::MediaModuleHost* host, std::string soundFont)
        : host_(host),
          soundFont_(std::move(soundFont))
    {}
    // The "execute" and "send" prefixes tell the two command paths apart in the record.
    void mciExecute(std::string_view command) override { tell("execute " + std::string(command)); }
    void mciSendStringA(std::string_view command) override { tell("send " + std::string(command)); }
    void useDiscDrives(const kite::DriveChoices& choices) override
    {
        std::string drives = "drives";
        // Yields "drives" followed by each command-line mapping after a space, or just "drives"
        // when there are none.
        for (const std::string& mapping : choices.commandLine)
            drives += " " + mapping;
        tell(drives);
    }
    void setSoundLevels(const kite::SoundLevels& levels) override
    {
        // The two levels are printed as numbers, and " muted" is added only when muted is set.
        tell("levels " + std::to_string(levels.music) + " " + std::to_string(levels.effects) +
             (levels.muted ? " muted" : ""));
    }
    std::filesystem::path soundFont() override { return soundFont_; }

private:
    void tell(const std::string& what) { host_->reportError(what); }

    kite::MediaModuleHost* host_;
    std::string soundFont_;
};

}  // namespace

// The exported entry point reports "created" with the audio folder before it builds the module.
// Its arguments reach the record, which shows they arrived across the boundary.
extern "C" Q_DECL_EXPORT kite::MediaModule* kite_create_media(const char* audioFolder,
                                                              const char* soundFont,
                                                              kite::MediaModuleHost* host)
{
    host->reportError(std::string("created ") + audioFolder);
    return new RecordingModule(host, soundFont);
}
