// SPDX-License-Identifier: GPL-3.0-or-later
// The game started as a program from a shell with no display: it answers and
// ends with a status, never with Qt's abort.

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Defaults describe a run that never ended: if the game hangs, runGame returns these untouched, so
// crashed stays true and the caller's ASSERT_FALSE(run.crashed) fails instead of reading a made-up
// status.
struct Outcome {
    int status = -1;
    bool crashed = true;
    std::string out;
    std::string err;
};

// Runs the game with `variables` added to an environment without any display.
Outcome runGame(const QStringList& arguments,
                const std::vector<std::pair<QString, QString>>& variables = {})
{
    // The temporary folder is removed when runGame returns. XDG_RUNTIME_DIR points at it, so the
    // game finds no Wayland socket even on a machine where a compositor is running.
    const QTemporaryDir runtime;  // no Wayland socket in it
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The display variables are removed first and the caller's `variables` are inserted
    // afterwards, so a case can set DISPLAY or QT_QPA_PLATFORM back on purpose, as the
    // unreachable-display test does.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    for (const auto& [name, value] : variables)
        environment.insert(name, value);
    QProcess game;
    game.setProcessEnvironment(environment);
    game.start(QStringLiteral(KITE_GAME), arguments);
    Outcome run;
    // Waits at most 60000 ms. On timeout the child is killed and reaped before returning, so no
    // game process outlives the test.
    if (!game.waitForFinished(60000)) {
        game.kill();
        game.waitForFinished();
        return run;
    }
    run.status = game.exitCode();
    // exitCode() only means something after a normal exit, so `crashed` is checked before `status`
    // in every test.
    run.crashed = game.exitStatus() != QProcess::NormalExit;
    run.out = game.readAllStandardOutput().toStdString();
    run.err = game.readAllStandardError().toStdString();
    return run;
}

struct Case {
    QStringList arguments;
    int status;
    // A substring, not the whole line: it is searched for with find(), in stdout when status is 0
    // and in stderr otherwise.
    const char* said;  // on stderr, or on stdout for status 0
};

TEST(LaunchWithoutDisplay, TheCommandLineIsAnsweredBeforeAnyWindow)
{
    // Each case must be answered from the command line alone, with no display present. The third
    // case passes Qt's own `-platform xcb` together with a bad --scale, and still expects the
    // scale error with status 2 rather than a window-system failure.
    const std::vector<Case> cases = {
        {{QStringLiteral("--no-such-option")}, 2, "Unknown option 'no-such-option'"},
        {{QStringLiteral("--scale"), QStringLiteral("7")}, 2, "bad --scale '7'"},
        {{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("--scale=7")},
         2,
         "bad --scale '7'"},
        {{QStringLiteral("stray")}, 2, "unexpected argument 'stray'"},
        {{QStringLiteral("--help")}, 0, "--scale <PERCENT>"},
        {{QStringLiteral("--version")}, 0, "kite3 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        const Outcome run = runGame(c.arguments);
        ASSERT_FALSE(run.crashed) << run.err;
        EXPECT_EQ(run.status, c.status) << run.err;
        // --help and --version succeed and print to stdout. Every refusal prints to stderr.
        const std::string& said = c.status == 0 ? run.out : run.err;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
        // Qt's own complaint about the platform plugin must not appear, which shows the game
        // answered before any window system was tried.
        EXPECT_EQ(run.err.find("platform plugin"), std::string::npos) << run.err;
    }
}

TEST(LaunchWithoutDisplay, NoDisplayIsOneLineAndStatusOne)
{
    // With no arguments and no display, stderr must hold exactly one line and stdout nothing.
    const Outcome run = runGame({});
    ASSERT_FALSE(run.crashed) << run.err;
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "kite3: no display to show the game on: neither WAYLAND_DISPLAY nor DISPLAY is set; "
              "start it in a graphical session\n");
    EXPECT_EQ(run.out, "");
}

TEST(LaunchWithoutDisplay, ADisplayThatCannotBeReachedEndsWithStatusOne)
{
    // A display number no X server of a test machine uses.
    const Outcome run = runGame({}, {{QStringLiteral("DISPLAY"), QStringLiteral(":1999")},
                                     {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}});
    ASSERT_FALSE(run.crashed) << run.err;
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("kite3: the window system could not start"), std::string::npos)
        << run.err;
}

}  // namespace
