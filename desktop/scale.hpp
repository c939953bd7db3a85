// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The arithmetic of showing the game's windows larger: the steps the player
// chooses from, the step that suits a screen, and fullscreen letterboxing.
// The windows' layout stays in the model's units; only the view multiplies.

#include "platform/scale_steps.hpp"

#include <QRect>
#include <QSize>

namespace kite {

// The largest step at which a window of `content` pixels fits in 70% of the
// available screen area; 100 when even that does not fit.
int defaultScaleStep(QSize content, QSize available);

// A rectangle of 100% pixels at a scale: the edges are scaled and rounded,
// so neighbouring controls stay neighbours.
QRect scaledRect(const QRect& pixels, double scale);

struct Letterbox {
    double scale = 1.0;  // content pixels to screen pixels
    QRect placement;     // where the scaled content goes, centred
};
// The largest scale at which content fits on the screen, centred; the
// bands left over are the dark background.
Letterbox letterbox(QSize content, QSize screen);

}  // namespace kite
