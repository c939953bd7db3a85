// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/caption_label.hpp"

#include "desktop/text_script.hpp"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace kite {

namespace {

// A full-height ideograph: every line of a box is placed as if it held one,
// so that a line of digits sits where a line of Chinese would.
const QString fullHeight = QStringLiteral("国");

}  // namespace

double captionBaseline(double ascent, double inkTop, double inkBottom, int height)
{
    const double ink = inkBottom - inkTop;
    if (ink > height)
        return std::round((height - inkTop - inkBottom) / 2);
    // A pixel clear of each edge where the box has room for it: a glyph
    // that touches the edge of its box looks cut even when it is not.
    const double margin = ink + 2 <= height ? 1 : 0;
    // Whole pixels: a glyph between two rows spreads over one more.
    double baseline = std::round(ascent);
    if (baseline + inkBottom > height - margin)
        baseline = std::floor(height - margin - inkBottom);
    if (baseline + inkTop < margin)
        baseline = std::ceil(margin - inkTop);
    return baseline;
}

CaptionLabel::CaptionLabel(const QString& text, QWidget* parent) : QLabel(parent)
{
    // The game's texts are never markup; "<F3>" is shown as it is written.
    setTextFormat(Qt::PlainText);
    setText(text);
}

QRectF CaptionLabel::inkOf(const QFontMetricsF& metrics) const
{
    const QRectF own = metrics.tightBoundingRect(text());
    // English lines are placed by their own letters, which need less
    // height than an ideograph: the box the design gave two characters
    // holds them at the size they were fitted in.
    if (shownLanguage() == Language::English)
        return own;
    return own.united(metrics.tightBoundingRect(fullHeight));
}

QFont CaptionLabel::fittedFont() const
{
    QFont fitted = font();
    const QRect box = contentsRect();
    const QString shown = text();
    if (wordWrap()) {
        // Lines that wrap fill the box downwards.
        const int flags = Qt::TextWordWrap | int(alignment());
        while (fitted.pixelSize() > minimumPixelSize &&
               QFontMetrics(fitted).boundingRect(box, flags, shown).height() > box.height())
            fitted.setPixelSize(fitted.pixelSize() - 1);
        return fitted;
    }
    while (fitted.pixelSize() > minimumPixelSize &&
           std::ceil(inkOf(QFontMetricsF(fitted)).height()) > box.height())
        fitted.setPixelSize(fitted.pixelSize() - 1);
    return fitted;
}

void CaptionLabel::paintEvent(QPaintEvent* event)
{
    const QString line = text();
    if (line.isEmpty() || (!wordWrap() && line.contains('\n'))) {
        QLabel::paintEvent(event);
        return;
    }
    const QFont drawn = fittedFont();
    if (wordWrap()) {
        if (drawn == font()) {
            QLabel::paintEvent(event);
            return;
        }
        // A text the design's box is too small for, as the label would
        // draw it, a size smaller.
        QPainter painter(this);
        painter.setFont(drawn);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(contentsRect(), Qt::TextWordWrap | int(alignment()), line);
        return;
    }
    const QFontMetricsF metrics(drawn);
    const QRectF ink = inkOf(metrics);
    const QRect box = contentsRect();
    const double baseline =
        box.top() + captionBaseline(metrics.ascent(), ink.top(), ink.bottom(), box.height());
    const double advance = metrics.horizontalAdvance(line);
    double left = box.left();
    if (alignment() & Qt::AlignHCenter)
        left += (box.width() - advance) / 2;
    else if (alignment() & Qt::AlignRight)
        left += box.width() - advance;

    QPainter painter(this);
    painter.setFont(drawn);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(QPointF(left, baseline), line);
}
}  // namespace kite
