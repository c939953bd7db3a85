// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label whose glyphs stay whole inside the box the window's design gives
// it. The Chinese font's line is taller than the design's line of text (its
// ascent leaves room for marks the game's texts never carry), so a line laid
// out from the top by its full ascent loses the bottom of its glyphs. A
// label of one line is placed by the ink of its glyphs instead: where the
// usual layout puts it when that fits, moved up just enough when it does
// not. Labels that wrap are laid out as usual. Either is drawn a size
// smaller where its box is too small for it.

#include <QFontMetricsF>
#include <QLabel>

namespace kite {

// Where the baseline goes in a box `height` pixels tall, for a font of
// `ascent` whose glyphs reach from inkTop to inkBottom around the baseline
// (inkTop is negative), in whole pixels: the glyphs stay inside the box,
// a pixel clear of either edge when there is room, and are centred in a
// box too short for them.
double captionBaseline(double ascent, double inkTop, double inkBottom, int height);

class CaptionLabel : public QLabel {
public:
    CaptionLabel(const QString& text, QWidget* parent);

    // The font the text is drawn in: the label's own, or where the design
    // made the box too small for it (too short for one line's glyphs, or
    // for all the lines of a text that wraps), the largest smaller size
    // that fits.
    QFont fittedFont() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Smaller than this a Chinese character cannot be read.
    static constexpr int minimumPixelSize = 8;
    // Where a line's glyphs reach around its baseline.
    QRectF inkOf(const QFontMetricsF& metrics) const;
};

}  // namespace kite
