/*
 * Carries out the game's media commands by handing each one to the session, which drives the audio
 * back end, and then tells the player what went wrong. mciExecute and mciSendStringA both go
 * through run and differ only in whether a failed command is reported. Notices about the machine
 * are reported only the first time each distinct text appears in this object's life. The
 * destructor closes every device still open through the same back end.
 */
#include "platform/qt/media/qt_media.hpp"

#include "platform/qt/media/audio_back_end.hpp"

#include <utility>
#include <vector>

namespace kite {

QtMedia::QtMedia(std::filesystem::path audioFolder, ReportError reportError)
    : reportError_(std::move(reportError)),
      backEnd_(std::make_unique<AudioBackEnd>()),
      session_(std::move(audioFolder))
{
}

QtMedia::~QtMedia()
{
    // The back end is declared before the session, so it outlives it and is still there for
    // closeAll.
    session_.closeAll(*backEnd_);
}

void QtMedia::mciExecute(std::string_view command)
{
    run(command, true);
}

void QtMedia::mciSendStringA(std::string_view command)
{
    run(command, false);
}

void QtMedia::setSoundLevels(const SoundLevels& levels)
{
    backEnd_->setLevels(levels);
}

void QtMedia::setPreferredSoundFont(const std::filesystem::path& file)
{
    backEnd_->setPreferredSoundFont(file);
}

std::filesystem::path QtMedia::soundFontInUse() const
{
    // An empty path stands for no soundfont in use.
    return backEnd_->soundFontInUse().value_or(std::filesystem::path());
}

void QtMedia::run(std::string_view command, bool reportFailure)
{
    const MciError error = session_.execute(command, *backEnd_);

    // Everything is settled before a box opens: its event loop may let a
    // timer send the next command.
    std::vector<std::string> messages;
    // insert copies the notice before it is moved away; it is true only for a text not seen
    // before, so a repeated notice is dropped.
    for (std::string& notice : backEnd_->takeNotices())
        if (noticesGiven_.insert(notice).second)
            messages.push_back(std::move(notice));
    if (error && reportFailure)
        messages.push_back(mciFailureMessage(command, error));
    if (reportError_)
        for (const std::string& message : messages)
            reportError_(message);
}

}  // namespace kite
