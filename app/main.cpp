#include "app/command_line.hpp"
#include "app/screenshots.hpp"
#include "game/windows.hpp"
#include "platform/qt/qt_game.hpp"
#include "platform/qt/settings.hpp"
#include "platform/qt/settings_controller.hpp"
#include "platform/qt/speech.hpp"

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

    kite::Settings settings = kite::loadSettings();
    const auto save = [&settings] {
        if (!kite::saveSettings(settings))
            std::fprintf(stderr, "kite3: could not write the settings file %s\n", qPrintable(kite::settingsPath()));
    };
    kite::QtGame game(kite::makeWindow);
    kite::Comfort& comfort = game.host.comfort();
    comfort.useSettings(settings, save);
    if (commandLine.options.scalePercent)
        comfort.overrideScaleForThisRun(*commandLine.options.scalePercent);
    if (commandLine.options.fullscreen)
        comfort.startFullscreen();
    kite::QtSpeech speech;
    kite::SettingsController settingsWindow(settings, save, speech);
    settingsWindow.attachMedia(game.qtMedia());
    settingsWindow.attachComfort(comfort);
    game.start();
    return QApplication::exec();
}
