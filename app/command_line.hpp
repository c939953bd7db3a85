// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's command line, parsed once with QCommandLineParser. Every option
// of the game is declared here, so --help lists them all.

#include "play/player_settings.hpp"

#include <QString>
#include <QStringList>

#include <optional>

namespace kite {

struct CommandLine {
    // --screenshots DIR: write the gallery of windows to DIR and quit.
    std::optional<QString> screenshotsDir;
    // --drive LETTER=PATH, repeatable: where a disc drive E: to I: is.
    QStringList drives;
    // --scale PERCENT: the windows' scale for this run only.
    std::optional<int> scalePercent;
    // --fullscreen: start in fullscreen.
    bool fullscreen = false;
    // --language zh_CN|zh_TW|en: what the texts are read in, for this run.
    std::optional<ScriptChoice> script;
};

struct CommandLineResult {
    enum class Action { Run, Exit };
    Action action = Action::Run;
    // For Exit: the status to end with (0 after --help or --version, 2 after
    // a refused command line) and what to print (stdout for 0, stderr for 2).
    int exitCode = 0;
    QString output;
    CommandLine options;
};

// arguments[0] is the program's name, as in QCoreApplication::arguments().
CommandLineResult parseCommandLine(const QStringList& arguments);

// The command line without the options that Qt's window system takes for
// itself (-platform NAME, -style NAME, -reverse...), which QApplication
// removes once it starts: what the game's own options are read from before.
QStringList withoutQtOptions(const QStringList& arguments);

}  // namespace kite
