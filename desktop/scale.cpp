// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/scale.hpp"

#include <algorithm>
#include <cmath>

namespace kite {

// Steps are tried in order and the last that fits is kept, so scaleSteps is read as ascending; the
// first step is the answer when none fits. A 640x480 window on 1920x1080 must fit 1344x756: a step
// of 150 gives 960x720 and fits, 175 gives a height of 840 and does not.
int defaultScaleStep(QSize content, QSize available)
{
    int chosen = scaleSteps.front();
    for (int step : scaleSteps) {
        // Whole numbers: 70% of the screen against step% of the window.
        const bool fits = static_cast<long long>(content.width()) * step * 10 <=
                              static_cast<long long>(available.width()) * 7 * 100 &&
                          static_cast<long long>(content.height()) * step * 10 <=
                              static_cast<long long>(available.height()) * 7 * 100;
        if (fits)
            chosen = step;
    }
    return chosen;
}

QRect scaledRect(const QRect& pixels, double scale)
{
    // Scaling both edges and subtracting makes touching rectangles share an edge: at 1.5, x 1
    // width 1 gives left 2 and right 3, and a neighbour at x 2 starts at 3.
    const auto at = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
    const int left = at(pixels.x());
    const int top = at(pixels.y());
    return {left, top, at(pixels.x() + pixels.width()) - left,
            at(pixels.y() + pixels.height()) - top};
}

Letterbox letterbox(QSize content, QSize screen)
{
    Letterbox box;
    // An empty size leaves scale 1 and a null placement.
    if (content.isEmpty() || screen.isEmpty())
        return box;
    box.scale = std::min(static_cast<double>(screen.width()) / content.width(),
                         static_cast<double>(screen.height()) / content.height());
    // min keeps rounding from pushing the size past the screen.
    const QSize size(
        std::min(screen.width(), static_cast<int>(std::lround(content.width() * box.scale))),
        std::min(screen.height(), static_cast<int>(std::lround(content.height() * box.scale))));
    box.placement = QRect(
        QPoint((screen.width() - size.width()) / 2, (screen.height() - size.height()) / 2), size);
    return box;
}

}  // namespace kite
