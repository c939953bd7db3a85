// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/scaled_style.hpp"

#include <cmath>

namespace kite {

int ScaledStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                             const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    // Every metric, whatever its kind, is multiplied by the factor and rounded to the nearest
    // pixel.
    return static_cast<int>(std::lround(base * factor_));
}

}  // namespace kite
