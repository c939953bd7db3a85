// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hand pointer shown over the room's clickable pictures, drawn from its
// SVG at the view's scale and the screen's device pixel ratio.

#include <QCursor>

namespace kite {

QCursor handCursor(double scale, qreal devicePixelRatio);

}  // namespace kite
