// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures drawn once per size and kept while a control shows them; a new
// size shown at once with the old drawing stretched, then drawn sharp; a
// window's pictures drawn ahead of need while a box is open.

#include "desktop/picture_cache.hpp"
#include "desktop/picture_widget.hpp"
#include "desktop/window_view.hpp"
#include "platform/application.hpp"
#include "platform/form.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace kite {
namespace {

// A picture with sharp edges, so that a stretched drawing differs from a
// drawing made at the size.
const char* const checkerboard = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
<rect width="40" height="20" fill="#ffffff"/>
<rect width="10" height="10" fill="#000000"/><rect x="20" width="10" height="10" fill="#000000"/>
<rect x="10" y="10" width="10" height="10" fill="#000000"/><rect x="30" y="10" width="10" height="10" fill="#000000"/>
</svg>)";

// Each test writes the checkerboard to its own numbered file. The cache is shared by the whole
// process, so entries left by an earlier test under another path never match.
class PictureCacheTest : public ::testing::Test {
protected:
    PictureCacheTest()
    {
        file = folder.filePath(QString("board-%1.svg").arg(++serial));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(checkerboard);
    }
    // Drops drawings nothing holds, so the next test does not find this test's drawings in the
    // shared cache.
    ~PictureCacheTest() override { cache.dropUnused(); }

    // The reference drawing: the SVG rendered antialiased onto transparency at exactly the given
    // pixel size, which cached drawings are compared with pixel for pixel.
    static QImage drawnAt(QSize pixels)
    {
        QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(QByteArray(checkerboard)).render(&painter, QRectF(QPointF(), QSizeF(pixels)));
        return image;
    }

    // Converted to the same format as drawnAt, so that QImage equality compares pixels rather than
    // failing on format.
    static QImage shown(PictureWidget& widget)
    {
        return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }

    static inline int serial = 0;
    QTemporaryDir folder;
    QString file;
    PictureCache& cache = PictureCache::shared();
};

TEST_F(PictureCacheTest, EachSizeIsDrawnOnceAndKeptWhileHeld)
{
    // 80 x 40 is twice the SVG's own 40 x 20.
    const std::optional<QPixmap> first = cache.picture(file, QSize(80, 40));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              drawnAt(QSize(80, 40)));
    // The same drawing, not a second one.
    EXPECT_EQ(cache.picture(file, QSize(80, 40))->cacheKey(), first->cacheKey());
    EXPECT_FALSE(cache.drawn(file, QSize(40, 20)));

    // `first` still holds a copy of the pixmap, which counts as use, so dropUnused must keep this
    // drawing.
    cache.dropUnused();
    EXPECT_TRUE(cache.drawn(file, QSize(80, 40))) << "dropped while a control still holds it";
}

TEST_F(PictureCacheTest, ADrawingNobodyHoldsIsForgotten)
{
    // The returned optional is discarded at once, leaving nobody holding the drawing.
    cache.picture(file, QSize(80, 40));
    cache.dropUnused();
    EXPECT_FALSE(cache.drawn(file, QSize(80, 40)));
}

TEST_F(PictureCacheTest, ANewSizeIsShownStretchedAtOnceThenDrawnSharp)
{
    PictureWidget widget(file, "Board", false, nullptr);
    widget.resize(40, 20);
    // At the SVG's own size the widget's drawing matches the direct rendering.
    EXPECT_EQ(shown(widget), drawnAt(QSize(40, 20)));

    widget.resize(120, 60);
    // The frame after the resize is the 40 x 20 drawing stretched. The sharp drawing at the new
    // size is not in the cache yet, and this frame differs from it.
    const QImage standIn = shown(widget);
    EXPECT_FALSE(cache.drawn(file, QSize(120, 60))) << "drawn before the frame, not after it";
    EXPECT_NE(standIn, drawnAt(QSize(120, 60)));

    // The sharp drawing arrives later; qWaitFor keeps processing events until the cache has it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.drawn(file, QSize(120, 60)).has_value(); }));
    EXPECT_EQ(shown(widget), drawnAt(QSize(120, 60)));
}

TEST_F(PictureCacheTest, AWindowStillLoadingHasItsShownPicturesDrawnAhead)
{
    // Pictures are looked up in the assets by window and control.
    QTemporaryDir assets;
    ASSERT_TRUE(QDir(assets.path()).mkpath("pictures/FormX"));
    ASSERT_TRUE(QFile::copy(file, assets.filePath("pictures/FormX/Shown.svg")));
    ASSERT_TRUE(QFile::copy(file, assets.filePath("pictures/FormX/Hidden.svg")));
    // Points the asset lookup at the temporary folder, so the form's pictures resolve to the two
    // copies made above.
    qputenv("KITE_ASSETS", assets.path().toUtf8());

    ScriptedPlatform scripted;
    // The loader given here builds nothing and returns nullptr for every name.
    Application app(scripted.platform, [](std::string_view, Application&) { return nullptr; });
    Form form(app, "FormX", "", 3000, 3000);
    // Both images get the same rectangle; only their visibility differs.
    Control shownImage(form, ControlKind::Image, "Shown", Rect{0, 0, 600, 300}, nullptr);
    shownImage.picture = "Shown";
    Control hiddenImage(form, ControlKind::Image, "Hidden", Rect{0, 0, 600, 300}, nullptr);
    hiddenImage.picture = "Hidden";
    hiddenImage.visible = false;

    // Scales 2.0 and 1.0; the shown picture is then expected at 80 x 40, twice the SVG's size.
    WindowView::preparePictures(form, 2.0, 1.0);
    const QString shownFile = assets.filePath("pictures/FormX/Shown.svg");
    EXPECT_FALSE(cache.drawn(shownFile, QSize(80, 40))) << "drawn at once, not between events";
    ASSERT_TRUE(QTest::qWaitFor([&] { return cache.drawn(shownFile, QSize(80, 40)).has_value(); }));
    // Another 50 ms of events gives the hidden picture time to be drawn, if the view were wrongly
    // drawing it too.
    QTest::qWait(50);
    EXPECT_FALSE(cache.drawn(assets.filePath("pictures/FormX/Hidden.svg"), QSize(80, 40)));
    qunsetenv("KITE_ASSETS");
}

}  // namespace
}  // namespace kite
