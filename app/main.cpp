// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.hpp"
#include "app/data_folder.hpp"
#include "app/display.hpp"
#include "app/game_pads.hpp"
#include "app/logging.hpp"
#include "app/progress_keeping.hpp"
#include "app/screenshots.hpp"
#include "desktop/accessibility/speech.hpp"
#include "desktop/assets.hpp"
#include "desktop/qt_game.hpp"
#include "desktop/settings_controller.hpp"
#include "desktop/settings_file.hpp"
#include "desktop/text_script.hpp"
#include "game/windows.hpp"
#include "platform/disc/disc_drives.hpp"
#include "play/language_choice.hpp"
#include "play/player_settings.hpp"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QProcessEnvironment>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

int main(int argc, char* argv[])
{
    // Qt Multimedia's FFmpeg back end crashes on some files without a sound
    // device; GStreamer does not.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");

    // --help, --version and a refused command line are answered without a
    // display, and without one at all the game says so instead of letting
    // Qt abort. The command line is read again once QApplication has taken
    // out Qt's own options (-platform...).
    kite::nameApplication();
    {
        const QCoreApplication withoutDisplay(argc, argv);
        const kite::CommandLineResult early =
            kite::parseCommandLine(kite::withoutQtOptions(QCoreApplication::arguments()));
        if (early.action == kite::CommandLineResult::Action::Exit) {
            std::fputs(qPrintable(early.output), early.exitCode == 0 ? stdout : stderr);
            return early.exitCode;
        }
        const QString noDisplay = kite::whyNoDisplay(QCoreApplication::arguments(),
                                                     QProcessEnvironment::systemEnvironment());
        if (!noDisplay.isEmpty()) {
            std::fprintf(stderr, "kite3: %s\n", qPrintable(noDisplay));
            return 1;
        }
    }

    std::optional<kite::WindowSystemStart> starting(std::in_place);
    QApplication application(argc, argv);
    starting.reset();
    kite::setUpApplication(application);

    const kite::CommandLineResult commandLine =
        kite::parseCommandLine(QCoreApplication::arguments());
    if (commandLine.action == kite::CommandLineResult::Action::Exit) {
        std::fputs(qPrintable(commandLine.output), commandLine.exitCode == 0 ? stdout : stderr);
        return commandLine.exitCode;
    }
    if (kite::assetRoot().isEmpty())
        qCWarning(kite::lcLaunch,
                  "the game's pictures and sounds were not found; set KITE_ASSETS to their folder");
    if (commandLine.options.screenshotsDir)
        return kite::writeScreenshots(*commandLine.options.screenshotsDir) == 0 ? 0 : 1;

    // A relative disc path on the command line means from where the game
    // was started, before it moves into its data folder.
    kite::DriveChoices drives;
    for (const QString& mapping : commandLine.options.drives) {
        const QString place = mapping.mid(2);
        const bool relative = !place.isEmpty() && !place.startsWith('~') &&
                              QDir::isRelativePath(place);
        drives.commandLine.push_back(
            (relative ? mapping.left(2) + QDir::current().absoluteFilePath(place) : mapping)
                .toStdString());
    }

    // The saved game lives in the working directory; music and sounds found
    // there come before the game's own.
    const kite::EnterResult entered = kite::enterFolder(kite::dataFolder());
    if (!entered.entered)
        qCWarning(kite::lcLaunch, "%s; the game saves in the current folder",
                  qPrintable(entered.problem));

    kite::SettingsFile file;
    kite::PlayerSettings settings(file);
    // --scale, --fullscreen and --language hold for this run; the file keeps
    // the player's own choice.
    if (commandLine.options.script)
        settings.setScriptForThisRun(*commandLine.options.script);
    kite::setShownScript(kite::chosenScript(settings.current().script, QLocale::system()));
    kite::setShownLanguage(
        kite::chosenLanguage(settings.current().script, kite::messagesLocaleOfThisProcess()));
    if (commandLine.options.scalePercent)
        settings.setScaleForThisRun(*commandLine.options.scalePercent);
    if (commandLine.options.fullscreen)
        settings.setFullscreenForThisRun(true);
    drives.settings = settings.current().drives;
    drives.home = QDir::homePath().toStdString();
    // Everything around the game the browser has too: the saves kept, steps
    // back and forward, what the player has read in any game, the album,
    // kept in the data folder the game has moved into.
    kite::QtGame game(kite::gameDesign(),
                      kite::QtGame::Services{.drives = std::move(drives),
                                             .settings = &settings,
                                             .dataFolder = std::filesystem::path(".")},
                      settings.current().soundfont);
    kite::ProgressKeeping progress(game);
    kite::QtSpeech speech;
    kite::SettingsController settingsWindow(settings, speech, &game.host);
    settingsWindow.attachMedia(game.realMedia());
    progress.addToMenu(settingsWindow);
    // A pad plays as the keys do; without SDL the game plays on without.
    const kite::GamePads pads(game.host.actions);
    game.start();
    return QApplication::exec();
}
