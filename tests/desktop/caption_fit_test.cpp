// SPDX-License-Identifier: GPL-3.0-or-later
// English words fitted into boxes drawn for two Chinese characters: one line
// where they fit, lines broken at spaces where the box is tall enough,
// smaller down to the floor, and the shorter form past it.

#include "desktop/caption_fit.hpp"

#include <QFontMetricsF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kite {
namespace {

// Every case is measured in this 24-pixel font, so the room and the expected sizes are relative to
// it.
QFont designed()
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(24);
    return font;
}

// share scales the width of the text, so a case can state its room as, say, 0.7 of the text's
// width.
double advance(const QString& text, double share = 1.0)
{
    return QFontMetricsF(designed()).horizontalAdvance(text) * share;
}

// One line is the font's height, and each extra line adds one line spacing. lineHeight(2) is
// therefore height plus lineSpacing.
double lineHeight(double lines = 1)
{
    const QFontMetricsF metrics(designed());
    return metrics.height() + (lines - 1) * metrics.lineSpacing();
}

// One case: the forms offered, longest first, the box, whether the box may wrap, and the expected
// text, size and fit.
struct FitCase {
    const char* what;
    QStringList forms;
    // The room, measured in the designed font.
    std::function<QSizeF()> room;
    bool mayWrap;
    QString text;
    // The size drawn, as a share of the design's: exactly 1, or at least the floor.
    bool fullSize;
    bool fits;
};

// The cases show the order of choices: wrapping at spaces first, then a smaller size down to the
// floor, and only then the shorter form. A box that may not wrap skips straight from full size to
// the short form when that fits.
TEST(CaptionFit, ChoosesLinesSizeAndFormInThatOrder)
{
    const FitCase cases[] = {
        {"room to spare: as written",
         {"Start Game", "Start"},
         [] { return QSizeF(advance("Start Game") + 4, lineHeight()); },
         true,
         "Start Game",
         true,
         true},
        {"narrow but tall: two lines at full size",
         {"Start Game", "Start"},
         [] { return QSizeF(advance("Start Game", 0.7), lineHeight(2) + 1); },
         true,
         "Start\nGame",
         true,
         true},
        {"narrow and short: one line, smaller",
         {"Start Game", "Start"},
         [] { return QSizeF(advance("Start Game", 0.85), lineHeight()); },
         true,
         "Start Game",
         false,
         true},
        {"too narrow even at the floor: the short form",
         {"Start Game", "Start"},
         [] { return QSizeF(advance("Start Game", 0.6), lineHeight()); },
         true,
         "Start",
         true,
         true},
        {"a label of one line never wraps",
         {"Start Game", "Start"},
         [] { return QSizeF(advance("Start Game", 0.7), lineHeight(3)); },
         false,
         "Start",
         true,
         true},
        {"without a short form: the floor, reported as not fitting",
         {"Start Game", ""},
         [] { return QSizeF(advance("Start Game", 0.5), lineHeight()); },
         true,
         "Start Game",
         false,
         false},
        {"a word is never broken inside",
         {"Intellect"},
         [] { return QSizeF(advance("Intellect", 0.5), lineHeight(4)); },
         true,
         "Intellect",
         false,
         false},
        {"the text's own line breaks are kept",
         {"Day 1\nDay 2"},
         [] { return QSizeF(advance("Day 1") + 2, lineHeight(2) + 1); },
         false,
         "Day 1\nDay 2",
         true,
         true},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QSizeF room = c.room();
        // The room is built inside a lambda so the font metrics are taken when the case runs.
        const FittedCaption fitted = fitCaption(c.forms, designed(), room, c.mayWrap);
        EXPECT_EQ(fitted.text, c.text);
        EXPECT_EQ(fitted.fits, c.fits);
        const int size = fitted.font.pixelSize();
        if (c.fullSize) {
            EXPECT_EQ(size, designed().pixelSize());
        } else {
            EXPECT_LT(size, designed().pixelSize());
            // The floor is rounded up to whole pixels. A floor share of 0.7, for instance, would
            // allow 24 × 0.7 = 16.8, that is no less than 17 pixels.
            EXPECT_GE(size, std::ceil(designed().pixelSize() * captionFloor));
        }
        // Cases reported as not fitting are wider than the room by construction, so their widths
        // are not checked.
        if (!fitted.fits)
            continue;
        const QFontMetricsF metrics(fitted.font);
        for (const QString& line : fitted.text.split('\n'))
            EXPECT_LE(metrics.horizontalAdvance(line), room.width()) << line.toStdString();
    }
}

// A font sized in points reports no pixel size, so the fit must shrink pointSizeF instead.
TEST(CaptionFit, PointSizesShrinkToTheFloorToo)
{
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPointSizeF(12);
    // 0.8 of the text's width, one line high and no wrapping, with only one form, can only be met
    // by shrinking.
    const double width = QFontMetricsF(font).horizontalAdvance("Run Away") * 0.8;
    const FittedCaption fitted =
        fitCaption({"Run Away"}, font, QSizeF(width, QFontMetricsF(font).height()), false);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.font.pointSizeF(), 12);
    // The small epsilon keeps floating rounding of 12 × captionFloor from failing the lower bound.
    EXPECT_GE(fitted.font.pointSizeF(), 12 * captionFloor - 1e-6);
}

TEST(CaptionFit, WrapsGreedilyAtSpaces)
{
    // The width holds the wider of "one two" and "three four" plus a pixel but not "one two
    // three", so greedy filling breaks after "two".
    const double width = std::max(advance("one two"), advance("three four")) + 1;
    ASSERT_GT(advance("one two three"), width);
    EXPECT_EQ(wrappedLines("one two three four", designed(), width),
              QStringList({"one two", "three four"}));
    // A double space does not make an empty word: the line comes back with a single space.
    EXPECT_EQ(wrappedLines("one  two", designed(), width), QStringList({"one two"}));
    // A word wider than the width yields no lines at all rather than being cut.
    EXPECT_TRUE(wrappedLines("unbreakable", designed(), advance("unb")).isEmpty());
}

}  // namespace
}  // namespace kite
