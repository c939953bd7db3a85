// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder the game saves in: kite3/ in the XDG data folder. The game makes
// it its working directory, so a start from the desktop's menu and one from a
// terminal find the same saved game.

#include <QString>

namespace kite {

// $XDG_DATA_HOME/kite3, or ~/.local/share/kite3 when XDG_DATA_HOME is unset.
QString dataFolder();

// Creates the folder when needed and makes it the working directory. When
// that fails the working directory stays as it was and the reason is given.
struct EnterResult {
    bool entered = false;
    QString problem;
};
EnterResult enterFolder(const QString& folder);

}  // namespace kite
