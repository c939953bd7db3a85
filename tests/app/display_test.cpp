// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/display.hpp"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace kite {
namespace {

// An empty missing means the answer must be empty. Otherwise missing must appear somewhere in the
// answer.
struct Case {
    const char* what;
    QStringList arguments;  // after the program's name
    std::vector<std::pair<const char*, const char*>> variables;
    const char* missing;  // the words the answer names; empty when a display is there
};

TEST(Display, IsFoundAsQtWouldLookForIt)
{
    // The cases check precedence: -platform or --platform beats QT_QPA_PLATFORM, which in turn
    // decides which display variable is needed. A ';' list passes when any entry's display is
    // present. Platforms that need no display pass, including one with options after ':'. An empty
    // DISPLAY counts as unset, and unknown platforms are left to Qt.
    const std::vector<Case> cases = {
        {"nothing at all", {}, {}, "neither WAYLAND_DISPLAY nor DISPLAY is set"},
        {"an X display", {}, {{"DISPLAY", ":0"}}, ""},
        {"a Wayland display", {}, {{"WAYLAND_DISPLAY", "wayland-1"}}, ""},
        {"an empty DISPLAY is none", {}, {{"DISPLAY", ""}}, "neither"},
        {"offscreen needs no display", {}, {{"QT_QPA_PLATFORM", "offscreen"}}, ""},
        {"a headless platform with options", {}, {{"QT_QPA_PLATFORM", "vnc:size=800x600"}}, ""},
        {"X11 asked without DISPLAY",
         {},
         {{"QT_QPA_PLATFORM", "xcb"}, {"WAYLAND_DISPLAY", "w"}},
         "DISPLAY is not set"},
        {"Wayland asked without its display",
         {},
         {{"QT_QPA_PLATFORM", "wayland"}, {"DISPLAY", ":0"}},
         "WAYLAND_DISPLAY is not set"},
        {"a list falls back to a later entry",
         {},
         {{"QT_QPA_PLATFORM", "wayland;xcb"}, {"DISPLAY", ":0"}},
         ""},
        {"a list with nothing to reach",
         {},
         {{"QT_QPA_PLATFORM", "wayland;xcb"}},
         "neither WAYLAND_DISPLAY nor DISPLAY is set"},
        {"-platform comes before the variable",
         {"-platform", "offscreen"},
         {{"QT_QPA_PLATFORM", "xcb"}},
         ""},
        {"--platform too",
         {"--platform", "xcb"},
         {{"QT_QPA_PLATFORM", "offscreen"}},
         "DISPLAY is not set"},
        {"-display names the X display", {"-display", ":3"}, {{"QT_QPA_PLATFORM", "xcb"}}, ""},
        {"a platform this check does not know is left to Qt",
         {},
         {{"QT_QPA_PLATFORM", "cocoa"}},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty environment, so none of the test process's own variables
        // leak in.
        QProcessEnvironment environment;
        for (const auto& [name, value] : c.variables)
            environment.insert(QString::fromUtf8(name), QString::fromUtf8(value));
        const std::string answer =
            whyNoDisplay(QStringList{QStringLiteral("kite3")} + c.arguments, environment)
                .toStdString();
        if (std::string(c.missing).empty()) {
            EXPECT_EQ(answer, "");
        } else {
            EXPECT_NE(answer.find(c.missing), std::string::npos) << answer;
            // A refusal must fit on one line.
            EXPECT_EQ(answer.find('\n'), std::string::npos) << answer;
        }
    }
}

// With the platform set to wayland and WAYLAND_DISPLAY unset, a file named wayland-0 in
// XDG_RUNTIME_DIR counts as the display. An empty plain file is enough, so only its presence is
// checked.
TEST(Display, WaylandWithoutItsVariableUsesTheDefaultSocket)
{
    const QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    const QStringList arguments{QStringLiteral("kite3")};
    // Before the file exists, the answer must name a problem.
    EXPECT_FALSE(whyNoDisplay(arguments, environment).isEmpty());

    QFile socket(QDir(runtime.path()).filePath(QStringLiteral("wayland-0")));
    ASSERT_TRUE(socket.open(QIODevice::WriteOnly));
    socket.close();
    EXPECT_TRUE(whyNoDisplay(arguments, environment).isEmpty());
}

}  // namespace
}  // namespace kite
