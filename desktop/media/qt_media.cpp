// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/qt_media.hpp"

#include "desktop/media/audio_back_end.hpp"
#include "desktop/media/fluid_midi.hpp"
#include "desktop/media/video_back_end.hpp"

#include <utility>
#include <vector>

namespace kite {

// Members are built in declaration order, so audio_ and video_ exist before backEnd_ takes
// references to them; in reverse, session_ goes before discDrives_, whose pointer it holds.
QtMedia::QtMedia(std::filesystem::path audioFolder, ReportError reportError,
                 std::filesystem::path chosenSoundFont)
    : reportError_(std::move(reportError)),
      audio_(std::make_unique<AudioBackEnd>(std::move(chosenSoundFont))),
      video_(std::make_unique<VideoBackEnd>()),
      backEnd_(*audio_, *video_),
      session_(std::move(audioFolder))
{}

QtMedia::~QtMedia()
{
    // Every device still open is closed through the router here, while both back ends are alive;
    // members are destroyed only after this body.
    session_.closeAll(backEnd_);
}

void QtMedia::mciExecute(std::string_view command)
{
    // Failures are told to the player, while the audio back end's notices come either way.
    run(command, true);
}

void QtMedia::mciSendStringA(std::string_view command)
{
    run(command, false);
}

void QtMedia::useDiscDrives(const DriveChoices& choices)
{
    // The old drives are freed here; the session is pointed at the new ones before it can run
    // another command.
    discDrives_ = std::make_unique<DiscDrives>(choices);
    session_.setDrives(discDrives_.get());
}

void QtMedia::setSoundLevels(const SoundLevels& levels)
{
    audio_->setLevels(levels);
}

std::filesystem::path QtMedia::soundFont()
{
    // Before the music has opened: the one it will open with.
    if (const auto inUse = audio_->soundFontInUse())
        return *inUse;
    // Otherwise the same search the music will make; an empty path when no soundfont qualifies.
    return FluidMidi::findSoundFont(audio_->chosenSoundFont()).value_or(std::filesystem::path());
}

void QtMedia::run(std::string_view command, bool reportFailure)
{
    const MciError error = session_.execute(command, backEnd_);

    // Everything is settled before a box opens: its event loop may let a
    // timer send the next command.
    std::vector<std::string> messages;
    // Each notice text is shown once per back end: insert().second is false for a text already
    // given, so a repeated no-sound-output notice is dropped.
    for (std::string& notice : audio_->takeNotices())
        if (noticesGiven_.insert(notice).second)
            messages.push_back(std::move(notice));
    if (error && reportFailure)
        messages.push_back(mciFailureMessage(command, error));
    // Without a reporter the messages are dropped, but the notices still count as given.
    if (reportError_)
        for (const std::string& message : messages)
            reportError_(message);
}

}  // namespace kite
