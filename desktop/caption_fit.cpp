// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/caption_fit.hpp"

#include <QFontMetricsF>

#include <cmath>
#include <vector>

namespace kite {

namespace {

// The sizes a caption may be drawn in, largest first.
std::vector<QFont> sizesDownToFloor(const QFont& designed)
{
    std::vector<QFont> sizes;
    if (designed.pixelSize() > 0) {
        const int floor = static_cast<int>(std::ceil(designed.pixelSize() * captionFloor));
        for (int px = designed.pixelSize(); px >= std::max(1, floor); --px) {
            QFont font = designed;
            font.setPixelSize(px);
            sizes.push_back(font);
        }
        return sizes;
    }
    const double floor = designed.pointSizeF() * captionFloor;
    for (double pt = designed.pointSizeF(); pt >= floor - 1e-9; pt -= 0.1) {
        QFont font = designed;
        font.setPointSizeF(pt);
        sizes.push_back(font);
    }
    return sizes;
}

// The height `lines` lines take when drawn one under the other.
double heightOf(const QFontMetricsF& metrics, qsizetype lines)
{
    return metrics.height() + static_cast<double>(lines - 1) * metrics.lineSpacing();
}

}  // namespace

QStringList wrappedLines(const QString& words, const QFont& font, double width)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    QString line;
    for (const QString& word : words.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (metrics.horizontalAdvance(word) > width)
            return {};
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (metrics.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        lines.append(line);
        line = word;
    }
    if (!line.isEmpty())
        lines.append(line);
    return lines;
}

namespace {

// The lines of a text with its own line breaks, each broken further at
// spaces where `mayWrap`; empty when one of them does not fit `width`.
QStringList linesOf(const QString& text, const QFont& font, double width, bool mayWrap)
{
    const QFontMetricsF metrics(font);
    QStringList lines;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        if (metrics.horizontalAdvance(paragraph) <= width) {
            lines.append(paragraph);
            continue;
        }
        const QStringList wrapped = mayWrap ? wrappedLines(paragraph, font, width) : QStringList();
        if (wrapped.isEmpty())
            return {};
        lines += wrapped;
    }
    return lines;
}

}  // namespace

FittedCaption fitCaption(const QStringList& forms, const QFont& designed, QSizeF room, bool mayWrap)
{
    const std::vector<QFont> sizes = sizesDownToFloor(designed);
    for (const QString& form : forms) {
        if (form.isEmpty())
            continue;
        for (const QFont& font : sizes) {
            const QStringList lines = linesOf(form, font, room.width(), mayWrap);
            if (lines.isEmpty())
                continue;
            const QFontMetricsF metrics(font);
            // One line where its letters fit, a pixel clear of either edge:
            // Latin letters leave unused much of a Chinese font's height.
            const double height = lines.size() == 1
                                      ? std::ceil(metrics.tightBoundingRect(form).height()) + 2
                                      : heightOf(metrics, lines.size());
            if (height <= room.height())
                return {lines.join(QLatin1Char('\n')), font, true};
        }
    }
    QString last;
    for (const QString& form : forms)
        if (!form.isEmpty())
            last = form;
    return {last, sizes.empty() ? designed : sizes.back(), false};
}

}  // namespace kite
