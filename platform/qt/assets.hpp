#pragma once
// Where the game's pictures, sounds and icons are found at run time.

#include <QString>

namespace kite {

// The assets folder: $KITE_ASSETS if set, else next to an installed or built
// game, else the source tree the game was built from.
QString assetRoot();
// A file below the assets folder, e.g. "pictures/Form4/Image23.svg"; an
// empty string when it does not exist.
QString assetFile(const QString& relative);

}  // namespace kite
