// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace kite {

// Plays the opening video of the test disc image in window and saves a
// picture of the window in the middle of it, saying which file it wrote.
// False when the picture could not be had.
bool shootPlayingVideo(QWidget* window, const QString& file);

}  // namespace kite
