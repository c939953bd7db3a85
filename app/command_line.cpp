// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.hpp"

#include "platform/scale_steps.hpp"
#include "play/language_choice.hpp"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>

namespace kite {

namespace {

bool isDriveMapping(const QString& mapping)
{
    if (mapping.size() < 3 || mapping.at(1) != QLatin1Char('='))
        return false;
    // Upper-casing first lets "e=..." pass the range check against 'E' to 'I', and the mapping
    // itself is kept as it was typed.
    const QChar letter = mapping.at(0).toUpper();
    return letter >= QLatin1Char('E') && letter <= QLatin1Char('I');
}

// Qt's own options, with one dash or two, that QGuiApplication and
// QApplication take out of the command line.
const QStringList qtOptionsWithValue = {
    QStringLiteral("platform"),        QStringLiteral("platformpluginpath"),
    QStringLiteral("platformtheme"),   QStringLiteral("plugin"),
    QStringLiteral("qwindowgeometry"), QStringLiteral("geometry"),
    QStringLiteral("qwindowtitle"),    QStringLiteral("title"),
    QStringLiteral("qwindowicon"),     QStringLiteral("icon"),
    QStringLiteral("display"),         QStringLiteral("name"),
    QStringLiteral("session"),         QStringLiteral("style"),
    QStringLiteral("stylesheet"),
};
// Qt options that take no value; each is dropped as a single argument.
const QStringList qtFlags = {
    QStringLiteral("reverse"), QStringLiteral("widgetcount"), QStringLiteral("nograb"),
    QStringLiteral("dograb"),  QStringLiteral("testability"),
};
// Taken in the form -NAME=VALUE as well.
const QStringList qtOptionsWithEquals = {
    QStringLiteral("style"),
    QStringLiteral("stylesheet"),
    QStringLiteral("qmljsdebugger"),
};

// Builds the Exit result for a refused command line: status 2, and a message made of the
// application's name, the reason and a pointer to --help, which main prints on stderr.
CommandLineResult refuse(const QString& message)
{
    CommandLineResult result;
    result.action = CommandLineResult::Action::Exit;
    // Status 2 tells a refused command line apart from a successful --help or --version, which end
    // with 0.
    result.exitCode = 2;
    result.output = QCoreApplication::applicationName() + QStringLiteral(": ") + message +
                    QStringLiteral("\nTry '--help' for the options.\n");
    return result;
}

}  // namespace

// Options are checked in a fixed order and the first problem ends the parse through refuse(), so
// later options are not looked at. A parse error or a positional argument is refused even
// alongside --help.
CommandLineResult parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("纸鸢时光3.0: a life-simulation and romance game."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption screenshots(
        QStringLiteral("screenshots"),
        QStringLiteral("Write pictures of the windows to DIR and quit."), QStringLiteral("DIR"));
    const QCommandLineOption drive(
        QStringLiteral("drive"),
        QStringLiteral(
            "Use PATH (a disc's folder or an ISO 9660 image) as drive LETTER (E to I). Repeatable."),
        QStringLiteral("LETTER=PATH"));
    const QCommandLineOption scale(
        QStringLiteral("scale"),
        QStringLiteral("Show the windows at PERCENT (100, 125, 150, 200, 250, 300 "
                       "or 400) for this run."),
        QStringLiteral("PERCENT"));
    const QCommandLineOption fullscreen(QStringLiteral("fullscreen"),
                                        QStringLiteral("Start in fullscreen."));
    const QCommandLineOption language(
        QStringLiteral("language"),
        QStringLiteral("Read the game in zh_CN (Simplified), zh_TW (Traditional) or en "
                       "(English) for this run."),
        QStringLiteral("LANGUAGE"));
    parser.addOptions({screenshots, drive, scale, fullscreen, language});

    // parse() is used rather than process(), so an unknown option or a missing value comes back as
    // errorText() instead of Qt printing and exiting on its own.
    if (!parser.parse(arguments))
        return refuse(parser.errorText());
    // The game takes no positional arguments, and only the first stray one is named in the
    // refusal.
    if (!parser.positionalArguments().isEmpty())
        return refuse(
            QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    CommandLineResult result;
    // addHelpOption() also adds --help-all, which is not part of `help`.
    const bool helpAsked = parser.isSet(help) || parser.isSet(QStringLiteral("help-all"));
    // --help and --version are answered before any other option is validated, so "--help --scale
    // 7" prints the help.
    if (helpAsked || parser.isSet(version)) {
        result.action = CommandLineResult::Action::Exit;
        result.exitCode = 0;
        // The help text, or "NAME VERSION" followed by a newline, goes out with status 0, and main
        // prints it on stdout.
        result.output = helpAsked ? parser.helpText()
                                  : QCoreApplication::applicationName() + QLatin1Char(' ') +
                                        QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return result;
    }
    if (parser.isSet(screenshots)) {
        // An empty DIR, as in --screenshots=, is refused here because the parser itself accepts an
        // empty value.
        if (parser.value(screenshots).isEmpty())
            return refuse(QStringLiteral("--screenshots needs a folder"));
        result.options.screenshotsDir = parser.value(screenshots);
    }
    // values() gives every --drive in command-line order, and one bad mapping refuses the whole
    // command line.
    for (const QString& mapping : parser.values(drive)) {
        if (!isDriveMapping(mapping))
            return refuse(
                QStringLiteral("bad --drive '%1': expected LETTER=PATH with LETTER from E to I")
                    .arg(mapping));
        // The mapping is stored whole, letter and '=' included, and main splits it at index 2.
        result.options.drives.append(mapping);
    }
    if (parser.isSet(scale)) {
        bool isNumber = false;
        QString text = parser.value(scale);
        // A trailing '%' is allowed, so "150%" becomes "150"; the refusal still quotes what was
        // typed, not the chopped text.
        if (text.endsWith(QLatin1Char('%')))
            text.chop(1);
        const int percent = text.toInt(&isNumber);
        // Only values listed in scaleSteps pass, so "abc" is refused and so is "175", even though
        // it is a number.
        if (!isNumber || std::ranges::find(scaleSteps, percent) == scaleSteps.end())
            return refuse(
                QStringLiteral("bad --scale '%1': use 100, 125, 150, 200, 250, 300 or 400")
                    .arg(parser.value(scale)));
        result.options.scalePercent = percent;
    }
    // A plain flag that is false when absent.
    result.options.fullscreen = parser.isSet(fullscreen);
    if (parser.isSet(language)) {
        // An unknown tag yields an empty choice, and the run is refused with the tag quoted as it
        // was typed.
        result.options.script = scriptChoiceForLanguageTag(parser.value(language).toStdString());
        if (!result.options.script)
            return refuse(QStringLiteral("bad --language '%1': use zh_CN, zh_TW or en")
                              .arg(parser.value(language)));
    }
    return result;
}

// Removes Qt's own options and keeps everything else in order, so parseCommandLine can read the
// game's options before QApplication has taken Qt's out.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // arguments[0], the program's name, is kept whatever it looks like, as is any argument
        // that does not start with '-'.
        if (i == 0 || !argument.startsWith(QLatin1Char('-'))) {
            kept.append(argument);
            continue;
        }
        // One dash or two are treated alike: "-style" and "--style" both give "style".
        const QString name = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
        // An option that takes a value is dropped together with the argument after it; as the last
        // argument it has nothing to take and falls through to be kept.
        if (qtOptionsWithValue.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        // For forms such as -style=fusion or --stylesheet=a.qss, the part before '=' names the
        // option and the argument is dropped whole.
        const bool withEquals = name.contains(QLatin1Char('=')) &&
                                qtOptionsWithEquals.contains(name.section(QLatin1Char('='), 0, 0));
        // Flags match only as a whole name, so "-reverse=1" is kept.
        if (qtFlags.contains(name) || withEquals)
            continue;
        kept.append(argument);
    }
    return kept;
}

}  // namespace kite
