// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.hpp"

#include "platform/version.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kite {
namespace {

// Builds the list as the program receives it: its own name first, then each argument decoded as
// UTF-8. This keeps paths such as /mnt/光盘 intact.
QStringList commandLine(const std::vector<const char*>& arguments)
{
    QStringList list{QStringLiteral("kite3")};
    for (const char* argument : arguments)
        list.append(QString::fromUtf8(argument));
    return list;
}

// Joins the arguments with single spaces for SCOPED_TRACE, so a failing case shows its command
// line.
std::string joined(const std::vector<const char*>& arguments)
{
    std::string text;
    for (const char* argument : arguments)
        text += std::string(text.empty() ? "" : " ") + argument;
    return text;
}

// One command line that must run, with the options it must give. An unset optional, an empty drive
// list or false means the option was absent.
struct Accepted {
    std::vector<const char*> arguments;
    std::optional<QString> screenshotsDir;
    QStringList drives;
    std::optional<int> scalePercent;
    bool fullscreen = false;
};

TEST(CommandLine, AcceptedLinesGiveTheirOptions)
{
    // The cases cover both the separate-value form and the '=' form. A value after '=' keeps its
    // spaces. --drive may repeat and keeps its order, and lower-case letters pass. A trailing % on
    // --scale is dropped. The scales 100, 125, 250 and 400 pass, while 130 is refused in the next
    // test, so the allowed scales are fixed values and not a range.
    const std::vector<Accepted> cases = {
        {{}, std::nullopt, {}, std::nullopt, false},
        {{"--screenshots", "shots"}, QStringLiteral("shots"), {}, std::nullopt, false},
        {{"--screenshots=my shots/a b"}, QStringLiteral("my shots/a b"), {}, std::nullopt, false},
        {{"--drive", "E=/media/cdrom"},
         std::nullopt,
         {QStringLiteral("E=/media/cdrom")},
         std::nullopt,
         false},
        {{"--drive", "e=disc.iso", "--drive=I=/mnt/光盘"},
         std::nullopt,
         {QStringLiteral("e=disc.iso"), QStringLiteral("I=/mnt/光盘")},
         std::nullopt,
         false},
        {{"--scale", "100"}, std::nullopt, {}, 100, false},
        {{"--scale=400"}, std::nullopt, {}, 400, false},
        {{"--scale", "125%"}, std::nullopt, {}, 125, false},
        {{"--fullscreen"}, std::nullopt, {}, std::nullopt, true},
        {{"--fullscreen", "--scale", "250", "--drive", "H=/x", "--screenshots", "d"},
         QStringLiteral("d"),
         {QStringLiteral("H=/x")},
         250,
         true},
    };
    for (const Accepted& c : cases) {
        SCOPED_TRACE(joined(c.arguments));
        const CommandLineResult result = parseCommandLine(commandLine(c.arguments));
        // On failure the output is printed, since for a refused line it holds the reason.
        EXPECT_EQ(result.action, CommandLineResult::Action::Run) << result.output.toStdString();
        EXPECT_EQ(result.options.screenshotsDir, c.screenshotsDir);
        EXPECT_EQ(result.options.drives, c.drives);
        EXPECT_EQ(result.options.scalePercent, c.scalePercent);
        EXPECT_EQ(result.options.fullscreen, c.fullscreen);
    }
}

struct Refused {
    std::vector<const char*> arguments;
    // Matched as a substring, so the words around it may change without breaking the test.
    const char* message;  // a part of what the player is told
};

TEST(CommandLine, RefusedLinesExitWithStatusTwoAndSayWhy)
{
    // The cases cover unknown long and short options, a bare argument, and a value missing at the
    // end. They also cover an empty value after '=', a value given to a flag, and scales that are
    // unlisted, zero, negative, not a number, carry a doubled %, or are empty. The drive cases
    // cover letters that are refused (D and J), a letter without '=', an empty path, ':' in place
    // of '=', and a bad second --drive after a good first one.
    const std::vector<Refused> cases = {
        {{"--bogus"}, "Unknown option 'bogus'"},
        {{"-x"}, "Unknown option 'x'"},
        {{"savegame.rec"}, "unexpected argument 'savegame.rec'"},
        {{"--screenshots"}, "Missing value after '--screenshots'"},
        {{"--screenshots="}, "--screenshots needs a folder"},
        {{"--fullscreen=yes"}, "Unexpected value after '--fullscreen'"},
        {{"--scale", "130"}, "bad --scale '130'"},
        {{"--scale", "0"}, "bad --scale '0'"},
        {{"--scale", "-100"}, "bad --scale '-100'"},
        {{"--scale", "large"}, "bad --scale 'large'"},
        {{"--scale", "150%%"}, "bad --scale '150%%'"},
        {{"--scale", ""}, "bad --scale ''"},
        {{"--drive", "D=/media/cdrom"}, "bad --drive 'D=/media/cdrom'"},
        {{"--drive", "J=/x"}, "bad --drive 'J=/x'"},
        {{"--drive", "E"}, "bad --drive 'E'"},
        {{"--drive", "E="}, "bad --drive 'E='"},
        {{"--drive", "E:/media/cdrom"}, "bad --drive 'E:/media/cdrom'"},
        {{"--drive", "E=/x", "--drive", "F"}, "bad --drive 'F'"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(joined(c.arguments));
        const CommandLineResult result = parseCommandLine(commandLine(c.arguments));
        EXPECT_EQ(result.action, CommandLineResult::Action::Exit);
        EXPECT_EQ(result.exitCode, 2);
        const std::string output = result.output.toStdString();
        // Every refusal starts with the program name and a colon, and also points the player to
        // --help.
        EXPECT_TRUE(output.starts_with("kite3: ")) << output;
        EXPECT_NE(output.find(c.message), std::string::npos) << output;
        EXPECT_NE(output.find("--help"), std::string::npos) << output;
    }
}

// Qt's options are removed together with their values, whether written with one dash or two, split
// or joined by '=', or taking no value as -reverse does. Everything else stays in order, unknown
// options included, so that parseCommandLine can still refuse them.
TEST(CommandLine, QtsOwnOptionsAreLeftOutBeforeQtStarts)
{
    const struct {
        std::vector<const char*> given;
        std::vector<const char*> kept;
    } cases[] = {
        {{"-platform", "offscreen", "--scale", "200"}, {"--scale", "200"}},
        {{"--platform", "xcb", "-display", ":1", "--fullscreen"}, {"--fullscreen"}},
        {{"-style", "Fusion", "-style=Fusion", "-reverse", "--bogus"}, {"--bogus"}},
        {{"-qmljsdebugger=port:1234", "--drive", "E=/x"}, {"--drive", "E=/x"}},
        // Without its value an option is not taken for Qt's.
        {{"--screenshots", "shots", "-platform"}, {"--screenshots", "shots", "-platform"}},
        {{"-stylesheet"}, {"-stylesheet"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(joined(c.given));
        // The program's name must stay first in the list that is kept.
        EXPECT_EQ(withoutQtOptions(commandLine(c.given)), commandLine(c.kept));
    }
}

TEST(CommandLine, VersionPrintsTheProjectVersionAndExitsWithZero)
{
    // Both spellings print "kite3 ", the version string from platform/version.hpp and a newline,
    // and nothing else.
    for (const char* option : {"--version", "-v"}) {
        SCOPED_TRACE(option);
        const CommandLineResult result = parseCommandLine(commandLine({option}));
        EXPECT_EQ(result.action, CommandLineResult::Action::Exit);
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_EQ(result.output.toStdString(), "kite3 " + std::string(version) + "\n");
    }
}

TEST(CommandLine, HelpListsEveryOptionAndExitsWithZero)
{
    // All three help spellings must give the same full list.
    for (const char* option : {"--help", "-h", "--help-all"}) {
        SCOPED_TRACE(option);
        const CommandLineResult result = parseCommandLine(commandLine({option}));
        EXPECT_EQ(result.action, CommandLineResult::Action::Exit);
        EXPECT_EQ(result.exitCode, 0);
        const std::string output = result.output.toStdString();
        // The value names in angle brackets must appear exactly as written here.
        for (const char* listed : {"--help", "--version", "--screenshots <DIR>",
                                   "--drive <LETTER=PATH>", "--scale <PERCENT>", "--fullscreen"})
            EXPECT_NE(output.find(listed), std::string::npos) << listed << " missing from\n"
                                                              << output;
    }
}

}  // namespace
}  // namespace kite
