// SPDX-License-Identifier: GPL-3.0-or-later
// The endings gallery on the desktop: reached cells in colour, locked ones as
// grey silhouettes of the same picture, at the display's scale, each cell
// reached by the keyboard and named for a screen reader.

#include "desktop/windows/album_window.hpp"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace kite {
namespace {

// Builds one gallery cell: a reached cell gets one caption and a locked cell another, and its
// accessible name is the title and that caption joined by a full-width comma, so the locked
// outcome below is named "太突然了,未解锁", as the keyboard test checks word for word.
AlbumWindow::Cell cell(const char* title, const char* backdrop, const char* picture, bool reached)
{
    const QString caption = reached ? QStringLiteral("2026-12-13") : QStringLiteral("未解锁");
    return {QString::fromUtf8(title),
            QString::fromUtf8(backdrop),
            QString::fromUtf8(picture),
            reached,
            caption,
            QString::fromUtf8(title) + QStringLiteral(",") + caption};
}

// One girl with a scene and an ending reached, and the same two locked.
AlbumWindow::Gallery oneGirl()
{
    // Outcomes come before endings, and each pair is reached then locked. The tests take the
    // window's cells in that order: even indices reached, odd ones locked.
    AlbumWindow::Page page;
    page.girl = QStringLiteral("灵儿");
    page.portrait = QStringLiteral("Form4/Image23");
    page.count = QStringLiteral("已达成 2 / 4");
    page.outcomes = {cell("愿意继续了解对方", "Form4/Image30", "Form4/Image23", true),
                     cell("太突然了", "Form4/Image30", "Form4/Image23", false)};
    page.endings = {cell("两年后结婚", "", "Form4/Picture1", true),
                    cell("两年后分手", "", "Form4/Picture1", false)};
    // The same count string sits on the page and in the overall summary, so the scale test can
    // check both the heading's ending and the summary label against it.
    return {{page}, QStringLiteral("已达成 2 / 4")};
}

// Tallies taken over a grabbed image. The spread of a pixel is its highest channel minus its
// lowest. darkest and lightest track the highest channel and start at opposite extremes, so the
// first pixel sets both.
struct Shades {
    int colourful = 0;  // pixels whose channels differ widely
    int tinted = 0;     // pixels that are not quite grey
    int darkest = 255;
    int lightest = 0;
    double meanLight = 0;
    int pixels = 0;
};

// Counts each pixel against two spread thresholds. For example, (200,40,40) has a spread of 160
// and counts as both colourful and tinted, while (30,32,30) has a spread of 2 and counts as
// neither. meanLight averages the three channels of each pixel.
Shades shadesOf(const QImage& image)
{
    Shades s;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int high = std::max({c.red(), c.green(), c.blue()});
            const int low = std::min({c.red(), c.green(), c.blue()});
            s.colourful += high - low > 60 ? 1 : 0;
            s.tinted += high - low > 6 ? 1 : 0;
            s.darkest = std::min(s.darkest, high);
            s.lightest = std::max(s.lightest, high);
            s.meanLight += (c.red() + c.green() + c.blue()) / 3.0;
            ++s.pixels;
        }
    }
    // With an empty image, pixels stays 0, so the max makes the mean 0 instead of dividing by
    // zero.
    s.meanLight /= std::max(1, s.pixels);
    return s;
}

QImage pictureOf(AlbumCellView& view)
{
    // Inside the frame the cell draws around it.
    return view.grab(view.pictureRect().adjusted(1, 1, -1, -1)).toImage();
}

class AlbumWindowTest : public ::testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The window takes a factory for the gallery and the scale. It is a member, so it exists
    // before SetUp shows it and waits for it to be exposed.
    AlbumWindow window{[] { return oneGirl(); }, GetParam()};
};

TEST_P(AlbumWindowTest, DrawsReachedCellsInColourAndLockedOnesAsGreySilhouettes)
{
    const std::vector<AlbumCellView*> cells = window.cells();
    ASSERT_EQ(cells.size(), 4u);
    // Pair 0 is the two outcome cells and pair 1 the two ending cells.
    for (std::size_t pair = 0; pair < 2; ++pair) {
        AlbumCellView& reached = *cells[2 * pair];
        AlbumCellView& locked = *cells[2 * pair + 1];
        ASSERT_TRUE(reached.contents().reached);
        ASSERT_FALSE(locked.contents().reached);
        const Shades colour = shadesOf(pictureOf(reached));
        const Shades grey = shadesOf(pictureOf(locked));
        SCOPED_TRACE(reached.contents().title.toStdString());
        // The reached picture needs more than a tenth of its pixels widely spread. The locked
        // picture may have no pixel with a spread over 6. Its brightness must still vary by more
        // than 20 so the shape shows, and its mean must be under half the reached one's.
        EXPECT_GT(colour.colourful, colour.pixels / 10) << "the reached picture is in colour";
        EXPECT_EQ(grey.tinted, 0) << "the locked picture is grey";
        EXPECT_GT(grey.lightest - grey.darkest, 20) << "the silhouette keeps its shape";
        EXPECT_LT(grey.meanLight, colour.meanLight / 2) << "and is dark";
    }
    // The figure of a locked scene is one flat dark shape: the middle of
    // the picture, where she stands, is nearly black.
    AlbumCellView& scene = *cells[1];
    const QRect picture = scene.pictureRect();
    // A strip a fifth of the width and a quarter of the height, starting 1/10 of the width left of
    // the centre and running down from the centre. For a 96 by 65 picture at (0,0), that is 19 by
    // 16 pixels from (38,32).
    const QImage middle = scene
                              .grab(QRect(picture.center() - QPoint(picture.width() / 10, 0),
                                          QSize(picture.width() / 5, picture.height() / 4)))
                              .toImage();
    EXPECT_LT(shadesOf(middle).meanLight, 40);
}

TEST_P(AlbumWindowTest, GrowsWithTheScaleAndShowsTheCounts)
{
    const double scale = GetParam();
    AlbumCellView& first = *window.cells().front();
    // At scale 1 the picture is 96 by 65, and at scale 2 it is 192 by 130. The tolerance of 1
    // absorbs rounding.
    EXPECT_NEAR(first.pictureRect().width(), 96 * scale, 1);
    EXPECT_NEAR(first.pictureRect().height(), 65 * scale, 1);
    EXPECT_GE(first.height(), first.sizeHint().height());
    EXPECT_EQ(window.summary()->text(), "已达成 2 / 4");
    ASSERT_EQ(window.headings().size(), 1u);
    EXPECT_TRUE(window.headings().front()->text().startsWith("灵儿"));
    EXPECT_TRUE(window.headings().front()->text().endsWith("已达成 2 / 4"));
    EXPECT_EQ(window.windowTitle(), "结局回顾");
}

TEST_P(AlbumWindowTest, EveryCellIsReachedByTheKeysAndNamedForAScreenReader)
{
    const std::vector<AlbumCellView*> cells = window.cells();
    // Focus only reaches a widget in the active window, so the test waits for activation before
    // setting focus.
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    cells.front()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return cells.front()->hasFocus(); }));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        AlbumCellView& view = *cells[i];
        EXPECT_TRUE(view.hasFocus()) << i;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(&view);
        ASSERT_NE(spoken, nullptr);
        EXPECT_EQ(spoken->role(), QAccessible::Graphic);
        EXPECT_EQ(spoken->text(QAccessible::Name), view.contents().name);
        EXPECT_TRUE(spoken->state().focusable);
        // From an even index, Right moves to the other cell of the pair; from an odd index, Tab
        // moves on to the next pair. So the walk goes 0 to 1 by Right, 1 to 2 by Tab, and 2 to 3
        // by Right.
        if (i + 1 < cells.size())
            QTest::keyClick(&view, i % 2 ? Qt::Key_Tab : Qt::Key_Right);
    }
    // Left from the last cell must step back to the third.
    QTest::keyClick(cells.back(), Qt::Key_Left);
    EXPECT_TRUE(cells[cells.size() - 2]->hasFocus()) << "Left walks back";
    EXPECT_EQ(cells[1]->contents().name, "太突然了,未解锁");
}

INSTANTIATE_TEST_SUITE_P(Scales, AlbumWindowTest, ::testing::Values(1.0, 2.0));

TEST(AlbumCellCompose, AMissingPictureLeavesTheCellEmptyRatherThanFailing)
{
    const QImage image =
        AlbumCellView::compose(QString(), QStringLiteral("/nowhere/none.svg"), false, {40, 30});
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(20, 15).alpha(), 0);
    EXPECT_TRUE(AlbumCellView::compose(QString(), QString(), true, {0, 0}).isNull());
}

}  // namespace
}  // namespace kite
