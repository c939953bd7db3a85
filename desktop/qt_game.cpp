// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/qt_game.hpp"

#include "desktop/assets.hpp"
#include "desktop/frame_watch.hpp"
#include "desktop/lazy_media.hpp"
#include "platform/version.hpp"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QTemporaryDir>

#include <utility>

namespace kite {

namespace {

QIcon programIcon()
{
    // Every size goes to the window system each time a window is shown; the
    // desktop's menus and docks take the larger ones from the icon theme.
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        const QString file = assetFile(QString("icons/kite-%1.png").arg(size));
        if (!file.isEmpty())
            icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace

void nameApplication()
{
    QCoreApplication::setApplicationName("kite3");
    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(version.data(), qsizetype(version.size())));
}

void setUpApplication(QApplication& application)
{
    nameApplication();
    // Wayland's app id and the desktop entry's name; StartupWMClass covers X11.
    application.setDesktopFileName(
        QString::fromUtf8(applicationId.data(), qsizetype(applicationId.size())));
    // The game closes its own windows and ends when none is left; a window
    // closing on the way from one window to the next must not end it.
    application.setQuitOnLastWindowClosed(false);
    // One Simplified Chinese font for every character; without it Qt mixes
    // fallbacks of different sizes and Japanese glyph forms.
    QFont font;
    font.setFamilies(
        {"Noto Sans CJK SC", "Noto Sans SC", "WenQuanYi Micro Hei", "Droid Sans Fallback"});
    font.setPixelSize(12);
    application.setFont(font);
}

QtGame::QtGame(const GameDesign& design) : QtGame(design, Services{})
{}

QtGame::QtGame(const GameDesign& design, Services services, std::filesystem::path soundFont)
    : firstWindow_(design.firstWindow),
      ownSettings_(services.settings ? nullptr : std::make_unique<PlayerSettings>(runOnlyStore_)),
      settings_(services.settings ? services.settings : ownSettings_.get())
{
    QGuiApplication::setApplicationDisplayName(QString::fromStdString(design.title));
    if (!services.media) {
        const std::filesystem::path audio =
            std::filesystem::path(assetRoot().toStdString()) / "audio";
        media_ = std::make_unique<LazyMedia>(
            audio,
            [this](const std::string& message) {
                if (app_)
                    app_->messageBox(message);
                else
                    host.messageBox(message);
            },
            std::move(soundFont), std::move(services.mediaModule));
        media_->useDiscDrives(services.drives);
    }
    platform_ =
        std::make_unique<Platform>(Platform{services.random ? *services.random : clockRandom_,
                                            services.inputBox ? *services.inputBox : inputBox_,
                                            services.media ? *services.media : *media_, host});
    app_ = std::make_unique<Application>(*platform_, design.makeWindow);
    host.attach(*app_);
    std::filesystem::path folder = std::move(services.dataFolder);
    if (folder.empty()) {
        runOnlyFolder_ = std::make_unique<QTemporaryDir>();
        folder = runOnlyFolder_->path().toStdString();
    }
    session_ = std::make_unique<PlaySession>(*app_, std::move(folder), *settings_);
    host.keepSteps(&session_->steps());
    comfort_ = std::make_unique<Comfort>(
        host, *settings_, *session_,
        QSize(design.mainWidth / twipsPerPixel, design.mainHeight / twipsPerPixel));
}

QtGame::~QtGame()
{
    // The session goes before the game, whose windows close after it.
    comfort_.reset();
    host.keepSteps(nullptr);
    session_.reset();
}

MediaModule* QtGame::realMedia() const
{
    return media_.get();
}

void QtGame::start()
{
    app_->start(firstWindow_);
    host.syncAll();
    // Reading the icon's sizes would hold up the first window; every
    // window, the open ones too, takes the application's icon.
    afterNextFrame([] { QApplication::setWindowIcon(programIcon()); });
}

}  // namespace kite
