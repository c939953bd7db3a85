// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display.hpp"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace kite {

namespace {

// Platforms that draw without any display server.
const QStringList headlessPlatforms = {
    QStringLiteral("offscreen"),    QStringLiteral("minimal"), QStringLiteral("minimalegl"),
    QStringLiteral("eglfs"),        QStringLiteral("linuxfb"), QStringLiteral("vnc"),
    QStringLiteral("vkkhrdisplay"),
};

QString platformAsked(const QStringList& arguments, const QProcessEnvironment& environment)
{
    // Qt reads "-platform NAME" and "--platform NAME"; the last one counts.
    QString asked;
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-platform") ||
            arguments[i] == QLatin1String("--platform"))
            asked = arguments[++i];
    }
    if (!asked.isEmpty())
        return asked;
    return environment.value(QStringLiteral("QT_QPA_PLATFORM"));
}

bool hasDisplayArgument(const QStringList& arguments)
{
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("-display") || arguments[i] == QLatin1String("--display"))
            return true;
    }
    return false;
}

// Wayland clients without WAYLAND_DISPLAY connect to the socket wayland-0.
bool hasDefaultWaylandSocket(const QProcessEnvironment& environment)
{
    const QString runtime = environment.value(QStringLiteral("XDG_RUNTIME_DIR"));
    return !runtime.isEmpty() &&
           QFileInfo::exists(QDir(runtime).filePath(QStringLiteral("wayland-0")));
}

// The variable that `platform` misses to reach its display; empty when it
// has it or when the platform is not one of the display servers known here.
QString missingVariable(const QString& platform, const QStringList& arguments,
                        const QProcessEnvironment& environment)
{
    if (platform == QLatin1String("xcb")) {
        if (!environment.value(QStringLiteral("DISPLAY")).isEmpty() ||
            hasDisplayArgument(arguments))
            return {};
        return QStringLiteral("DISPLAY");
    }
    if (platform.startsWith(QLatin1String("wayland"))) {
        if (!environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty() ||
            hasDefaultWaylandSocket(environment))
            return {};
        return QStringLiteral("WAYLAND_DISPLAY");
    }
    return {};
}

QtMessageHandler previousHandler = nullptr;

void endOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg) {
        if (previousHandler != nullptr)
            previousHandler(type, context, message);
        return;
    }
    std::fprintf(stderr,
                 "%s\nkite3: the window system could not start, so the game cannot show "
                 "its windows\n",
                 qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

}  // namespace

QString whyNoDisplay(const QStringList& arguments, const QProcessEnvironment& environment)
{
    const QString asked = platformAsked(arguments, environment);
    // Without a choice Qt takes the session's window system: Wayland or X11.
    const QStringList candidates =
        asked.isEmpty() ? QStringList{QStringLiteral("wayland"), QStringLiteral("xcb")}
                        : asked.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QStringList missing;
    for (const QString& candidate : candidates) {
        // "vnc:size=800x600": the options after the colon do not matter here.
        const QString platform = candidate.section(QLatin1Char(':'), 0, 0).trimmed();
        if (headlessPlatforms.contains(platform))
            return {};
        const QString variable = missingVariable(platform, arguments, environment);
        if (variable.isEmpty())
            return {};
        if (!missing.contains(variable))
            missing.append(variable);
    }
    if (missing.isEmpty())
        return {};
    const QString why =
        missing.size() == 1
            ? missing.first() + QStringLiteral(" is not set")
            : QStringLiteral("neither %1 nor %2 is set").arg(missing[0], missing[1]);
    return QStringLiteral("no display to show the game on: %1; start it in a graphical session")
        .arg(why);
}

WindowSystemStart::WindowSystemStart()
{
    previousHandler = qInstallMessageHandler(endOnFatal);
}

WindowSystemStart::~WindowSystemStart()
{
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
}

}  // namespace kite
