#include "app/command_line.hpp"
#include "app/data_folder.hpp"
#include "app/screenshots.hpp"
#include "game/windows.hpp"
#include "platform/disc/disc_drives.hpp"
#include "platform/qt/assets.hpp"
#include "platform/qt/qt_game.hpp"
#include "platform/qt/settings.hpp"
#include "platform/qt/settings_controller.hpp"
#include "platform/qt/speech.hpp"
#include "progress/read_texts.hpp"
#include "progress/step_history.hpp"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <filesystem>
#include <utility>

int main(int argc, char* argv[])
{
    // Qt Multimedia's FFmpeg back end crashes on some files without a sound
    // device; GStreamer does not.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");

    // --help and --version answer without a display. Anything else is read
    // again once QApplication has taken out Qt's own options (-platform...).
    kite::nameApplication();
    {
        const QCoreApplication withoutDisplay(argc, argv);
        const kite::CommandLineResult early = kite::parseCommandLine(QCoreApplication::arguments());
        if (early.action == kite::CommandLineResult::Action::Exit && early.exitCode == 0) {
            std::fputs(qPrintable(early.output), stdout);
            return 0;
        }
    }

    QApplication application(argc, argv);
    kite::setUpApplication(application);

    const kite::CommandLineResult commandLine =
        kite::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.action == kite::CommandLineResult::Action::Exit) {
        std::fputs(qPrintable(commandLine.output), commandLine.exitCode == 0 ? stdout : stderr);
        return commandLine.exitCode;
    }
    if (kite::assetRoot().isEmpty())
        std::fputs(
            "kite3: the game's pictures and sounds were not found; set KITE_ASSETS to their folder\n",
            stderr);
    if (commandLine.options.screenshotsDir)
        return kite::writeScreenshots(*commandLine.options.screenshotsDir) == 0 ? 0 : 1;

    // A relative disc path on the command line means from where the game
    // was started, before it moves into its data folder.
    kite::DriveChoices drives;
    for (const QString& spec : commandLine.options.drives) {
        const QString place = spec.mid(2);
        const bool relative = !place.isEmpty() && !place.startsWith('~') &&
                              QDir::isRelativePath(place);
        drives.commandLine.push_back(
            (relative ? spec.left(2) + QDir::current().absoluteFilePath(place) : spec)
                .toStdString());
    }

    // The saved game lives in the working directory; music and sounds found
    // there come before the game's own.
    const kite::EnterResult entered = kite::enterFolder(kite::dataFolder());
    if (!entered.entered)
        std::fprintf(stderr, "kite3: %s; the game saves in the current folder\n",
                     qPrintable(entered.problem));

    // Steps back and forward in the main window, and what the player has
    // read in any game, kept beside the saved game in the data folder. Both
    // outlive the game that reports to them.
    kite::StepHistory steps;
    kite::ReadTexts readTexts{std::filesystem::path(kite::readTextsFileName)};

    kite::Settings settings = kite::loadSettings();
    for (const auto& [letter, place] : settings.drives)
        drives.settings[letter] = place.toStdString();
    drives.home = QDir::homePath().toStdString();
    kite::QtGame game(kite::gameDesign(), kite::QtGame::Services{.drives = std::move(drives)},
                      settings.soundfont.toStdString());
    const auto save = [&settings] {
        if (!kite::saveSettings(settings))
            std::fprintf(stderr, "kite3: could not write the settings file %s\n",
                         qPrintable(kite::settingsPath()));
    };
    kite::Comfort& comfort = game.host.comfort();
    comfort.useSettings(settings, save);
    if (commandLine.options.scalePercent)
        comfort.overrideScaleForThisRun(*commandLine.options.scalePercent);
    if (commandLine.options.fullscreen)
        comfort.startFullscreen();
    game.host.keepSteps(&steps);
    comfort.firstReading = [&readTexts](const QString& text) {
        return readTexts.markRead(text.toStdString());
    };
    kite::QtSpeech speech;
    kite::SettingsController settingsWindow(settings, save, speech);
    settingsWindow.attachMedia(game.realMedia());
    settingsWindow.attachComfort(comfort);
    game.start();
    return QApplication::exec();
}
