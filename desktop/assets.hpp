// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's pictures, sounds and icons are found at run time.

#include <QString>

namespace kite {

// The assets folder: $KITE_ASSETS if set; else the installed data folder,
// found from the program's own folder; else, for a program run from a build
// tree, the "kite3-assets" link at the top of the build folder. Empty when
// none of them exists.
QString assetRoot();
// The same search from a given program folder (assetRoot() starts from the
// running program's).
QString assetRootFrom(const QString& programFolder);
// A file below the assets folder, e.g. "pictures/Form4/Image23.svg"; an
// empty string when it does not exist.
QString assetFile(const QString& relative);

}  // namespace kite
