// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace kite {

// Plays the game to representative states with scripted answers and writes
// a picture of each to the folder. Returns the number of pictures that could
// not be written.
int writeScreenshots(const QString& folder);

}  // namespace kite
