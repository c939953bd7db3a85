// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Words fitted into a control drawn for two Chinese characters. English
// captions are often longer than the box the window's design gives them:
// they go onto more lines at word boundaries where the box is tall enough,
// are drawn smaller down to a floor, and past that the catalogue's shorter
// form of the caption is drawn instead. Below the floor the letters get too
// small to read at 100 %, so a word is never squeezed further than that.

#include <QFont>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace kite {

struct FittedCaption {
    // The lines to draw, joined by '\n'.
    QString text;
    QFont font;
    // False when not even the shortest form fits at the floor: `text` is
    // then that form at the floor, the least that can be cut.
    bool fits = true;
};

// The smallest a caption is drawn, as a share of its design size.
inline constexpr double captionFloor = 0.75;

// The words broken at spaces into lines no wider than `width` in `font`;
// empty when a single word is wider than that.
QStringList wrappedLines(const QString& words, const QFont& font, double width);

// The first of the forms, full words first, that fits `room` in the designed
// font or a smaller size down to the floor; at each size one line is tried
// first, then, where `mayWrap`, as many lines as the height holds. A font
// given in points is shrunk by tenths of a point, one in pixels pixel by
// pixel.
FittedCaption fitCaption(const QStringList& forms, const QFont& designed, QSizeF room,
                         bool mayWrap);

}  // namespace kite
