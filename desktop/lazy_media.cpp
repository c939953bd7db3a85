// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/lazy_media.hpp"

#include "desktop/frame_watch.hpp"
#include "desktop/logging.hpp"
#include "platform/mci_command.hpp"
#include "platform/version.hpp"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <utility>

namespace kite {

LazyMedia::LazyMedia(std::filesystem::path audioFolder, ReportError reportError,
                     std::filesystem::path soundFont, std::filesystem::path moduleFile)
    : audioFolder_(std::move(audioFolder)),
      soundFont_(std::move(soundFont)),
      reportError_(std::move(reportError)),
      moduleFile_(moduleFile.empty() ? installedModuleFile(QCoreApplication::applicationDirPath())
                                     : std::move(moduleFile))
{
    firstFrame_ = std::make_unique<FrameWatch>([this] {
        framed_ = true;
        if (!pending_.empty())
            load();
    });
}

void LazyMedia::useDiscDrives(const DriveChoices& choices)
{
    drives_ = choices;
    if (media_)
        media_->useDiscDrives(choices);
}

void LazyMedia::setSoundLevels(const SoundLevels& levels)
{
    levels_ = levels;
    if (media_)
        media_->setSoundLevels(levels);
}

std::filesystem::path LazyMedia::soundFont()
{
    load();
    return media_ ? media_->soundFont() : std::filesystem::path();
}

// The module stays mapped: Qt Multimedia and GStreamer keep threads and
// registrations for the life of the process.
LazyMedia::~LazyMedia() = default;

std::filesystem::path LazyMedia::installedModuleFile(const QString& programFolder)
{
    const QString name = QStringLiteral("kite-media.so");
    const QString installed =
        programFolder + QLatin1Char('/') +
        QString::fromUtf8(moduleFolderFromBinary.data(), qsizetype(moduleFolderFromBinary.size())) +
        QLatin1Char('/') + name;
    const QString beside = programFolder + QLatin1Char('/') + name;
    return QFileInfo(beside).isFile() ? beside.toStdString() : installed.toStdString();
}

void LazyMedia::mciExecute(std::string_view command)
{
    send(command, true);
}

void LazyMedia::mciSendStringA(std::string_view command)
{
    send(command, false);
}

void LazyMedia::send(std::string_view command, bool reportFailure)
{
    // Without the module the game goes on without sound.
    if (tried_ && !media_)
        return;
    Pending pending{std::string(command), reportFailure};
    if (loaded() && pending_.empty() && !flushing_) {
        run(pending);
        return;
    }
    pending_.push_back(std::move(pending));
    // Once the first frame is on screen, the module is loaded right here,
    // where the command was sent, as a direct back end would: a window's
    // timers then start after it, not while it loads. A command that waits
    // for its own end must not be left in the queue either: the game's
    // window takes no input until it ends.
    if (framed_ || parseMciCommand(command).command.wait)
        load();
}

void LazyMedia::load()
{
    if (!tried_) {
        tried_ = true;
        // Only the file named: never a library of that name found elsewhere.
        const QString file =
            QFileInfo(QString::fromStdString(moduleFile_.string())).absoluteFilePath();
        QLibrary library(file);
        const bool found = QFileInfo(file).isFile();
        const auto create =
            found ? reinterpret_cast<CreateMedia>(library.resolve(createMediaSymbol)) : nullptr;
        if (create) {
            media_.reset(create(audioFolder_.c_str(), soundFont_.c_str(), this));
            if (drives_)
                media_->useDiscDrives(*drives_);
            if (levels_)
                media_->setSoundLevels(*levels_);
        } else {
            const QString why = !found               ? QStringLiteral("no such file")
                                : library.isLoaded() ? QStringLiteral("it has no entry point")
                                                     : library.errorString();
            qCWarning(lcMedia, "cannot load the media module %s: %s", qPrintable(file),
                      qPrintable(why));
            reportError(missingModuleNotice);
        }
    }
    // A message box of one command may let a timer send the next: that one
    // joins the end of the queue, so the order holds.
    if (flushing_)
        return;
    flushing_ = true;
    while (!pending_.empty()) {
        const Pending next = std::move(pending_.front());
        pending_.pop_front();
        run(next);
    }
    flushing_ = false;
}

void LazyMedia::run(const Pending& pending)
{
    if (!media_)
        return;
    if (pending.reportFailure)
        media_->mciExecute(pending.command);
    else
        media_->mciSendStringA(pending.command);
}

void LazyMedia::reportError(const std::string& message)
{
    if (reportError_)
        reportError_(message);
}

}  // namespace kite
