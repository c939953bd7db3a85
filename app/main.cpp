#include "app/command_line.hpp"
#include "app/screenshots.hpp"
#include "game/windows.hpp"
#include "platform/qt/qt_game.hpp"
#include "platform/qt/settings.hpp"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Qt Multimedia's FFmpeg back end crashes on some files without a sound
    // device; GStreamer does not.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    kite::setUpApplication(application);

    const kite::CommandLineResult commandLine = kite::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.action == kite::CommandLineResult::Action::Exit) {
        std::fputs(qPrintable(commandLine.output), commandLine.exitCode == 0 ? stdout : stderr);
        return commandLine.exitCode;
    }
    if (commandLine.options.screenshotsDir)
        return kite::writeScreenshots(*commandLine.options.screenshotsDir) == 0 ? 0 : 1;

    const kite::Settings settings = kite::loadSettings();
    (void)settings;  // the view and the media back ends take their parts of it
    kite::QtGame game(kite::makeWindow);
    game.start();
    return QApplication::exec();
}
