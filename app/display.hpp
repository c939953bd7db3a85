// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the game can show a window at all, decided before Qt's window
// system starts: without a display Qt would abort the whole program.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace kite {

// Why no window system that Qt would try can reach a display, as one line
// for the player; empty when one can, or when the platform is one Qt knows
// and this check does not (Qt then decides). `arguments` is the whole
// command line (-platform NAME comes before QT_QPA_PLATFORM, as in Qt).
QString whyNoDisplay(const QStringList& arguments, const QProcessEnvironment& environment);

// While it lives, a fatal error of Qt (a display that is named but cannot be
// reached, a missing platform plugin) ends the game with one line and
// status 1 instead of an abort and a core dump.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

}  // namespace kite
