// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the windows larger: the steps, the default for a screen, the
// letterboxing of fullscreen, and the view laid out and drawn at 200%.

#include "tests/desktop/game_view_fixture.hpp"

#include "desktop/assets.hpp"
#include "desktop/picture_cache.hpp"
#include "desktop/picture_widget.hpp"
#include "desktop/scale.hpp"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QSvgRenderer>

namespace kite {
namespace {

// The window the game is played in, at 100%: the default step suits it.
const QSize mainWindowPixels(gameDesign().mainWidth / twipsPerPixel,
                             gameDesign().mainHeight / twipsPerPixel);

// Steps are rounded to the nearest step, with ties going down: 112 gives 100, 113 gives 125, and
// 175 gives 150. Values outside the range clamp to 100 and 400. Up and down from a step move one
// step, and stay put at the ends.
TEST(ScaleSteps, NearestUpAndDown)
{
    struct Case {
        int percent, nearest, up, down;
    };
    const Case cases[] = {
        {100, 100, 125, 100}, {125, 125, 150, 100}, {200, 200, 250, 150}, {400, 400, 400, 300},
        {90, 100, 100, 100},  {112, 100, 125, 100}, {113, 125, 125, 100}, {175, 150, 200, 150},
        {180, 200, 200, 150}, {999, 400, 400, 400}, {0, 100, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(nearestScaleStep(c.percent), c.nearest) << c.percent;
        EXPECT_EQ(scaleStepUp(c.percent), c.up) << c.percent;
        EXPECT_EQ(scaleStepDown(c.percent), c.down) << c.percent;
    }
}

TEST(ScaleSteps, DefaultIsTheLargestThatFitsSeventyPercentOfTheScreen)
{
    struct Case {
        QSize available;
        int step;
    };
    // The main window is 596 x 365 at 100%, and a step fits when both sides fit within 70% of the
    // available size. For 1366 x 768 that is 956.2 x 537.6: 150% would be 548 high, so the default
    // is 125%, at 745 x 456.
    const Case cases[] = {
        {{1920, 1080}, 200},                       // 1192 x 730 within 1344 x 756
        {{1920, 1050}, 200},                       // a panel's height taken off
        {{3840, 2160}, 400}, {{2560, 1440}, 250},  // 300% is 1095 high, over 1008
        {{1366, 768}, 125},  {{800, 600}, 100},
        {{640, 480}, 100},    // nothing fits: the smallest step
        {{1703, 1043}, 200},  // 200% just fits: 1192 x 730 in 1192.1 x 730.1
        {{1702, 1043}, 150},  // and just does not: 1191.4 wide
    };
    for (const Case& c : cases)
        EXPECT_EQ(defaultScaleStep(mainWindowPixels, c.available), c.step)
            << c.available.width() << "x" << c.available.height();
}

TEST(ScaleSteps, ScaledRectKeepsNeighboursTogether)
{
    struct Case {
        QRect pixels;
        double scale;
        QRect scaled;
    };
    // Edges are scaled and rounded, and the size follows from them. At 1.25 the left edge 336
    // becomes 420 and the right edge 409 becomes 511.25, rounded to 511, giving width 91. The
    // bottom, 353 scaled to 441.25, gives height 31.
    const Case cases[] = {
        {{336, 328, 73, 25}, 2.0, {672, 656, 146, 50}},
        {{336, 328, 73, 25}, 1.25, {420, 410, 91, 31}},  // right edge 511.25, bottom 441.25
        {{0, 0, 596, 365}, 4.0, {0, 0, 2384, 1460}},
        {{1, 1, 2, 2}, 1.25, {1, 1, 3, 3}},  // edges 1.25 and 3.75 round, not the size 2.5
    };
    for (const Case& c : cases)
        EXPECT_EQ(scaledRect(c.pixels, c.scale), c.scaled) << c.scale;
    // Two controls side by side stay side by side at any step.
    for (int step : scaleSteps) {
        // The left rectangle ends at 47 and the right one starts there. Both scale that same edge,
        // so they round it to the same pixel.
        const QRect left = scaledRect({10, 5, 37, 20}, step / 100.0);
        const QRect right = scaledRect({47, 5, 41, 20}, step / 100.0);
        // QRect::right() is left + width - 1, hence the + 1.
        EXPECT_EQ(left.right() + 1, right.left()) << step;
    }
}

TEST(Letterbox, LargestScaleThatFitsCentredOnTheScreen)
{
    struct Case {
        QSize content, screen;
        double scale;
        QRect placement;
    };
    // The scale is the smaller of the two ratios, and the band is split evenly. For 1920 x 1080
    // the ratio is 1080/365 = 2.959, so the width is 596 x 2.959 = 1763.5, rounded to 1764,
    // leaving (1920 - 1764) / 2 = 78 on each side.
    const Case cases[] = {
        {{596, 365}, {1920, 1080}, 1080.0 / 365, {78, 0, 1764, 1080}},  // bands left and right
        {{596, 365}, {1192, 730}, 2.0, {0, 0, 1192, 730}},              // exactly twice: no band
        {{596, 365},
         {1080, 1920},
         1080.0 / 596,
         {0, 629, 1080, 661}},  // a portrait screen: bands above and below
        {{413, 241}, {1280, 1024}, 1280.0 / 413, {0, 138, 1280, 747}},
        {{596, 365},
         {400, 300},
         400.0 / 596,
         {0, 27, 400, 245}},              // a screen smaller than the window
        {{0, 0}, {1920, 1080}, 1.0, {}},  // nothing to show
    };
    for (const Case& c : cases) {
        const Letterbox box = letterbox(c.content, c.screen);
        // The scale is a quotient, so it is compared with a floating tolerance.
        EXPECT_DOUBLE_EQ(box.scale, c.scale) << c.screen.width() << "x" << c.screen.height();
        EXPECT_EQ(box.placement, c.placement) << c.screen.width() << "x" << c.screen.height();
    }
}

// Here keys go to the view widget itself, not to its window handle.
class ScaledViewTest : public testing::GameViewFixture {
protected:
    void keyOnMain(int key, Qt::KeyboardModifiers modifiers)
    {
        QTest::keyClick(&view("Form4"), static_cast<Qt::Key>(key), modifiers);
    }
};

// Records each control's geometry and font pixel size at 100%, then checks that 200% exactly
// doubles both.
TEST_F(ScaledViewTest, AtTwoHundredPercentEveryControlTakesTwiceItsRectangle)
{
    toMainWindow();
    WindowView& v = view("Form4");
    std::map<const Control*, QRect> at100;
    std::map<const Control*, int> fontAt100;
    for (Control* c : v.form().controls())
        if (QWidget* w = v.widgetFor(*c)) {
            at100[c] = w->geometry();
            fontAt100[c] = w->font().pixelSize();
        }
    ASSERT_FALSE(at100.empty());

    comfort().display.setScalePercent(200);
    // 596 x 365 doubled.
    EXPECT_EQ(v.size(), QSize(1192, 730));
    for (const auto& [control, rect] : at100) {
        QWidget* w = v.widgetFor(*control);
        EXPECT_EQ(w->geometry(), QRect(rect.topLeft() * 2, rect.size() * 2)) << control->name;
        EXPECT_EQ(w->font().pixelSize(), fontAt100[control] * 2) << control->name;
    }
    // The radio buttons' circles grow with the text.
    auto* yes = widget("Form4", "Option1");
    // The metric asked for with the widget has to be twice the application style's plain metric.
    EXPECT_EQ(yes->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, yes),
              2 * QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth));

    // Returning to 100% has to restore every rectangle exactly, with no rounding left over from
    // the trip.
    comfort().display.setScalePercent(100);
    EXPECT_EQ(v.size(), QSize(596, 365));
    for (const auto& [control, rect] : at100)
        EXPECT_EQ(v.widgetFor(*control)->geometry(), rect) << control->name;
}

TEST_F(ScaledViewTest, PicturesAreDrawnAgainFromTheirSvgNotStretched)
{
    toMainWindow();
    // syncAll pushes the newly visible image to its widget before the grab.
    MainWindow::show(main().Image23);
    game.host.syncAll();
    auto* portrait = dynamic_cast<PictureWidget*>(widget("Form4", "Image23"));
    ASSERT_NE(portrait, nullptr);
    const QImage small = portrait->grab().toImage();

    comfort().display.setScalePercent(200);
    // The first frame stretches the old drawing; the sharp one follows
    // between the next events.
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return PictureCache::shared()
            .drawn(assetFile("pictures/Form4/Image23.svg"), small.size() * 2)
            .has_value();
    }));
    // Lets pending events run so the widget repaints with the sharp drawing before the grab.
    QTest::qWait(0);
    const QImage large =
        portrait->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(large.size(), small.size() * 2);

    // What the SVG gives at that size, drawn directly.
    QImage direct(large.size(), QImage::Format_ARGB32_Premultiplied);
    // The grab composites the picture over the widget's window colour, so the direct rendering is
    // made over the same colour.
    direct.fill(portrait->palette().window().color());
    {
        QPainter painter(&direct);
        painter.setRenderHint(QPainter::Antialiasing);
        QSvgRenderer(assetFile("pictures/Form4/Image23.svg"))
            .render(&painter, QRectF(QPointF(0, 0), large.size()));
    }
    const QImage stretched =
        small.scaled(large.size()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Pixels that differ by more than compositing's rounding.
    const auto differing = [&](const QImage& other) {
        int count = 0;
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x) {
                const QRgb a = large.pixel(x, y);
                const QRgb b = other.pixel(x, y);
                count += std::abs(qRed(a) - qRed(b)) > 4 || std::abs(qGreen(a) - qGreen(b)) > 4 ||
                         std::abs(qBlue(a) - qBlue(b)) > 4;
            }
        return count;
    };
    EXPECT_EQ(differing(direct), 0);
    // The stretched image must differ on more than 1% of the pixels, or the comparison could not
    // tell the two drawings apart.
    EXPECT_GT(differing(stretched), large.width() * large.height() / 100);
}

TEST_F(ScaledViewTest, FullscreenCentresTheWindowOnDarkBandsAndComesBack)
{
    toMainWindow();
    comfort().display.setScalePercent(150);
    WindowView& v = view("Form4");
    comfort().display.setFullscreen(true);
    // 894 x 548 is the windowed size at 150%, so a change from it is taken as fullscreen having
    // taken effect.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.size() != QSize(894, 548); })) << "fullscreen";
    const QSize screen = v.size();
    ASSERT_GT(screen.width(), 596);
    const Letterbox box = letterbox({596, 365}, screen);
    EXPECT_DOUBLE_EQ(v.shownScale(), box.scale);
    QWidget* next = widget("Form4", "Command17");
    EXPECT_EQ(next->mapTo(&v, QPoint(0, 0)),
              box.placement.topLeft() + scaledRect({336, 328, 73, 25}, box.scale).topLeft());
    const QImage shot = v.grab().toImage();
    // Samples the left edge when there are side bands and the top edge when there are bands above
    // and below. Otherwise it takes the centre of that side.
    const QColor band = shot.pixelColor(box.placement.left() > 0 ? 0 : screen.width() / 2,
                                        box.placement.top() > 0 ? 0 : screen.height() / 2);
    // A placement that fills the screen leaves no band to check.
    if (box.placement.size() != screen) {
        EXPECT_LT(band.lightness(), 50);
    }

    comfort().display.setFullscreen(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.size() == QSize(894, 548); }))
        << "back from fullscreen";
    EXPECT_EQ(v.size(), QSize(894, 548));  // 596 x 365 at 150%, edges rounded
    EXPECT_DOUBLE_EQ(v.shownScale(), 1.5);
}

// Ctrl+= and Ctrl+Shift++ step up and Ctrl+- steps down. Ctrl+0 returns to the screen's default
// and saves 0, meaning "follow the screen". Every key writes the settings exactly once.
TEST_F(ScaledViewTest, KeysStepTheScaleAndTheChoiceIsSaved)
{
    const int screenDefault = defaultScaleStep(
        mainWindowPixels, QGuiApplication::primaryScreen()->availableGeometry().size());
    EXPECT_EQ(comfort().display.scalePercent(), screenDefault);
    toMainWindow();

    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        int percent;
        int saved;
    };
    const Step steps[] = {
        {Qt::Key_Equal, Qt::ControlModifier, scaleStepUp(screenDefault),
         scaleStepUp(screenDefault)},
        {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier,
         scaleStepUp(scaleStepUp(screenDefault)), scaleStepUp(scaleStepUp(screenDefault))},
        {Qt::Key_Minus, Qt::ControlModifier, scaleStepUp(screenDefault),
         scaleStepUp(screenDefault)},
        {Qt::Key_0, Qt::ControlModifier, screenDefault, 0},  // back to following the screen
    };
    for (const Step& step : steps) {
        const int before = store.saves;
        keyOnMain(step.key, step.modifiers);
        EXPECT_EQ(comfort().display.scalePercent(), step.percent) << step.key;
        EXPECT_EQ(store.kept().scalePercent, step.saved) << step.key;
        EXPECT_EQ(store.saves, before + 1) << step.key;
        EXPECT_DOUBLE_EQ(view("Form4").shownScale(), step.percent / 100.0);
    }

    // F11 turns fullscreen on and saves it; Alt+Return turns it back off.
    keyOnMain(Qt::Key_F11, Qt::NoModifier);
    EXPECT_TRUE(store.kept().fullscreen);
    keyOnMain(Qt::Key_Return, Qt::AltModifier);
    EXPECT_FALSE(comfort().display.isFullscreen());
    EXPECT_EQ(main().state.step, 0);  // Alt+Enter is not Enter: the story did not move
}

TEST_F(ScaledViewTest, SettingsAndTheCommandLineReachNewWindows)
{
    // 413 x 241 at 250% is 1032.5 x 602.5, and rounding gives 1033 x 603.
    settings.edit([](Settings& s) { s.scalePercent = 250; });
    EXPECT_EQ(view("Form1").size(), QSize(1033, 603));  // 413 x 241 at 250%
    const int saves = store.saves;

    // 130 is nearer 125 than 150, so 125 is used for this run only; nothing is saved and the
    // stored choice stays 250.
    settings.setScaleForThisRun(130);  // --scale 130: the nearest step
    EXPECT_EQ(comfort().display.scalePercent(), 125);
    EXPECT_EQ(store.kept().scalePercent, 250);  // the file keeps the player's choice
    EXPECT_EQ(store.saves, saves);
    toMainWindow();
    // 596 x 365 at 125% is 745 x 456.25, rounded to 745 x 456.
    EXPECT_EQ(view("Form4").size(), QSize(745, 456));
}

}  // namespace
}  // namespace kite
