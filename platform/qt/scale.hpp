#pragma once
// The arithmetic of showing the game's windows larger: the steps the player
// chooses from, the step that suits a screen, and fullscreen letterboxing.
// The windows' layout stays in the model's units; only the view multiplies.

#include <QRect>
#include <QSize>

#include <array>

namespace kite {

inline constexpr std::array<int, 7> scaleSteps{100, 125, 150, 200, 250, 300, 400};

// The step nearest to percent (ties go to the smaller step).
int nearestScaleStep(int percent);
// The next step up or down from a step; stays put at either end.
int scaleStepUp(int percent);
int scaleStepDown(int percent);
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
