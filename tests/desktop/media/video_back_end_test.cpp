// SPDX-License-Identifier: GPL-3.0-or-later
// The disc's videos played for real, offscreen, into a window of their own:
// frames arrive at the video's size, "play ... wait" returns at the end, the
// break key and the close box end it at once, input meanwhile is dropped,
// and a missing, refused or truncated file returns quietly.

#include "tests/desktop/media/video_fixture.hpp"

#include <QEventLoop>

#include <cstdlib>
#include <string>
#include <vector>

namespace kite {
namespace {

using test::sendClick;
using test::sendKey;
using test::VideoTest;

// Each fixture is put on G:, opened with the break key set, played to its end while a timer
// watches, checked for colour, then closed. The surface must be gone after each close.
TEST_F(VideoTest, EachCodecPlaysToTheEndInTheWindowsTopLeftCorner)
{
    struct Case {
        const char* fixture;
        const char* codecs;
    };
    // Debian 12's GStreamer cannot decode IMA ADPCM in AVI: that video
    // plays to its end silently.
    for (const Case& c : {Case{"cinepak_pcm.avi", "Cinepak, 8-bit PCM"},
                          Case{"msvideo1_msadpcm.avi", "Microsoft Video 1, Microsoft ADPCM"},
                          Case{"msvideo1_imaadpcm.avi", "Microsoft Video 1, IMA ADPCM"}}) {
        SCOPED_TRACE(c.codecs);
        onDisc(c.fixture);
        open();
        media.mciSendStringA("break animation on 114");
        // Where the picture is once frames arrive, looked at while it plays.
        QRect placeWhilePlaying;
        bool visibleWhilePlaying = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (VideoSurface* s = surface(); s && s->frameCount() > 0) {
                placeWhilePlaying = s->geometry();
                visibleWhilePlaying = s->isVisible();
            }
        });
        look.start(20);
        play();
        look.stop();
        ASSERT_NE(surface(), nullptr);
        ASSERT_NE(player(), nullptr);
        EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
        EXPECT_GT(surface()->frameCount(), 0);
        EXPECT_EQ(surface()->frameSize(), QSize(160, 120));
        EXPECT_TRUE(visibleWhilePlaying);
        // The window has no design canvas, so the video sits at the top-left corner at its decoded
        // 160 x 120.
        EXPECT_EQ(placeWhilePlaying, QRect(0, 0, 160, 120));
        // Not grey: the test pictures are bright colour bars.
        const QImage shown = window.grab().toImage();
        int coloured = 0;
        // Samples 16 pixels along row 60, at x = 5, 15, …, 155. A pixel counts when |r−g| + |g−b|
        // > 60, which a grey pixel never reaches, and more than 3 of the 16 must count.
        for (int x = 5; x < 160; x += 10) {
            const QColor pixel = shown.pixelColor(x, 60);
            coloured +=
                std::abs(pixel.red() - pixel.green()) + std::abs(pixel.green() - pixel.blue()) > 60;
        }
        EXPECT_GT(coloured, 3);

        media.mciSendStringA("close Animation");
        EXPECT_EQ(surface(), nullptr) << "the window shows its own controls again";
    }
    // reports collects every message QtMedia hands to its callback. It is checked once, after all
    // three codecs.
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

// How many strongly coloured pixels lie along a row, every 10 pixels from
// `from` up to `to`: the test pictures are bright colour bars.
int colouredAlong(const QImage& image, int y, int from, int to)
{
    // For example, with from = 205 and to = 355 it samples x = 205, 215, …, 345: 15 pixels.
    int coloured = 0;
    for (int x = from; x < to; x += 10) {
        const QColor pixel = image.pixelColor(x, y);
        coloured += std::abs(pixel.red() - pixel.green()) + std::abs(pixel.green() - pixel.blue()) >
                    60;
    }
    return coloured;
}

// Each expectation is the video size times the scale, placed at the canvas's corner and cut to the
// canvas. For example, 160 × 1.5 = 240 and 120 × 1.5 = 180; 160 × 4.25 = 680 at (93, 0); a 100 ×
// 50 canvas at 1.0 cuts 160 × 120 down to itself.
TEST(VideoPlacement, GrowsWithTheDesignFromItsCornerAndStaysInside)
{
    struct Case {
        const char* label;
        QRect canvas;
        double scale;
        QRect expected;
    };
    const Case cases[] = {
        {"100%", QRect(0, 0, 409, 254), 1.0, QRect(0, 0, 160, 120)},
        {"200%", QRect(0, 0, 818, 508), 2.0, QRect(0, 0, 320, 240)},
        {"150%, odd sizes round", QRect(0, 0, 614, 381), 1.5, QRect(0, 0, 240, 180)},
        {"letterboxed in fullscreen", QRect(93, 0, 1733, 1080), 4.25, QRect(93, 0, 680, 510)},
        {"a design smaller than the video cuts it", QRect(10, 20, 100, 50), 1.0,
         QRect(10, 20, 100, 50)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(videoPlacement(QSize(160, 120), c.canvas, c.scale), c.expected);
    }
    // An empty video size gives an empty place, whatever the scale.
    EXPECT_TRUE(videoPlacement(QSize(), QRect(0, 0, 100, 100), 2.0).isEmpty());
}

TEST_F(VideoTest, TheVideoFollowsTheScaleAndPlaceOfTheWindowsDesign)
{
    onDisc("cinepak_pcm.avi");
    window.setFixedSize(900, 560);
    // The window's design, as the game's view names it, letterboxed.
    QWidget canvas(&window);
    // The back end finds the design by this object name and reads its scale from the property.
    canvas.setObjectName(canvasWidgetName);
    canvas.setGeometry(40, 30, 818, 508);
    canvas.setProperty(canvasScaleProperty, 2.0);
    canvas.show();

    open();
    media.mciSendStringA("break animation on 114");
    QRect atTwice;
    QRect afterChange;
    QImage shown;
    // during() runs at once. Its own event loop waits, polling every 10 ms, until more than 2
    // frames have been drawn, so the picture is on screen before the grab.
    play(0, [&] {
        // Half-way, the design changes to 150% as if the window were resized.
        QEventLoop wait;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (surface() && surface()->frameCount() > 2)
                wait.quit();
        });
        look.start(10);
        wait.exec();
        atTwice = surface()->geometry();
        shown = window.grab().toImage();
        // The place is read straight after these setters, with no events processed between, so the
        // surface must already have followed the canvas when they return.
        canvas.setGeometry(20, 10, 614, 381);
        canvas.setProperty(canvasScaleProperty, 1.5);
        afterChange = surface()->geometry();
    });
    ASSERT_NE(surface(), nullptr);
    // At 2.0: 160 × 2 = 320 and 120 × 2 = 240, at the canvas corner (40, 30).
    EXPECT_EQ(atTwice, QRect(40, 30, 320, 240));
    EXPECT_EQ(afterChange, QRect(20, 10, 240, 180));
    EXPECT_EQ(surface()->frameSize(), QSize(160, 120)) << "the frames stay as decoded";
    // The picture fills its whole place, not only its 100% corner.
    const int row = 30 + 120;
    EXPECT_GT(colouredAlong(shown, row, 40 + 165, 40 + 315), 8);
    // From 370 on, the samples lie beyond the place's right edge at 360.
    EXPECT_EQ(colouredAlong(shown, row, 40 + 330, 900), 0) << "nothing drawn beside it";
    media.mciSendStringA("close Animation");
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

TEST_F(VideoTest, TheImagePlaysWithoutBeingMounted)
{
    // H: is the disc image itself; video "12" is read out of it.
    open('h', "12");
    media.mciSendStringA("break animation on 114");
    play();
    ASSERT_NE(player(), nullptr);
    EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
    EXPECT_EQ(surface()->frameSize(), QSize(160, 120));
    media.mciSendStringA("close Animation");
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

TEST_F(VideoTest, TheBreakKeyStopsThePlayAtOnceAndOnlyWhenSet)
{
    onDisc("cinepak_pcm.avi");
    // Runs once with the break key set and once without, pressing F3 at 300 ms each time.
    for (bool breakSet : {true, false}) {
        SCOPED_TRACE(breakSet ? "break animation on 114" : "no break key");
        open();
        if (breakSet)
            media.mciSendStringA("break animation on 114");
        QMediaPlayer::PlaybackState afterKey = QMediaPlayer::PlayingState;
        play(300, [&] {
            sendKey(&window, Qt::Key_F3);
            // sendEvent delivers synchronously, so this state is the player's state right after
            // the key was handled.
            afterKey = player() ? player()->playbackState() : QMediaPlayer::PlayingState;
        });
        ASSERT_NE(player(), nullptr);
        if (breakSet) {
            // Stopped inside the key's own event, before anything else runs.
            EXPECT_EQ(afterKey, QMediaPlayer::StoppedState);
            // Stopped early: the media never reached its end.
            EXPECT_NE(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
        } else {
            EXPECT_EQ(afterKey, QMediaPlayer::PlayingState);
            EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
        }
        media.mciSendStringA("close Animation");
    }
}

TEST_F(VideoTest, ClicksAndKeysDuringThePlayAreDroppedNotQueued)
{
    onDisc("cinepak_pcm.avi");
    open();
    media.mciSendStringA("break animation on 114");
    play(300, [&] {
        sendClick(&button);
        sendKey(&button, Qt::Key_Space);
    });
    // Flushes anything posted during the play, so a queued click would be counted here.
    QApplication::processEvents();
    EXPECT_EQ(buttonClicks, 0);
    media.mciSendStringA("close Animation");
    QApplication::processEvents();
    EXPECT_EQ(buttonClicks, 0);

    // A click after close must count, so input is dropped only during the play.
    sendClick(&button);
    EXPECT_EQ(buttonClicks, 1) << "the window takes clicks again";
}

TEST_F(VideoTest, TheCloseBoxStopsThePlayThenClosesTheWindow)
{
    onDisc("cinepak_pcm.avi");
    open();
    media.mciSendStringA("break animation on 114");
    // The close request arrives at 300 ms, while the play is running.
    play(300, [&] { window.close(); });
    ASSERT_NE(player(), nullptr);
    EXPECT_NE(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
    // The window is still visible when play returns; it only hides once events are processed after
    // the close.
    EXPECT_TRUE(window.isVisible()) << "the window closes after the caller's handler";
    media.mciSendStringA("close Animation");
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(VideoTest, ASecondPlayStartsAgainFromTheBeginning)
{
    onDisc("cinepak_pcm.avi");
    // Two full open–play–close rounds on fresh opens.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        expectPlaysToTheEnd();
    }
    // Played again without closing: from the start, to the end.
    open();
    play();
    // The surface's count carries over between plays, so a larger count after the second play
    // shows that frames were decoded again.
    const int firstFrames = surface()->frameCount();
    play();
    EXPECT_GT(surface()->frameCount(), firstFrames);
    EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
    media.mciSendStringA("close Animation");
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

TEST_F(VideoTest, NothingToPlayReturnsQuietly)
{
    struct Case {
        const char* label;
        const char* fixture;  // put on drive G: first, if any
        char drive;
    };
    // G: starts empty for each test, so the first two cases meet no file. Drive E: is not among
    // the configured drives, and the last case puts the disc image where the video should be.
    const Case cases[] = {
        {"no disc in the drive", nullptr, 'e'},
        {"the file is not on the disc", nullptr, 'g'},
        {"a truncated video", "truncated.avi", 'g'},
        {"not a video at all", "disc.iso", 'g'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.fixture)
            onDisc(c.fixture);
        open(c.drive);
        media.mciSendStringA("break animation on 114");
        play();
        media.mciSendStringA("close Animation");
        EXPECT_EQ(surface(), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
    }
    // After all four cases, the button still takes exactly one click, so no failed play left input
    // blocked.
    sendClick(&button);
    EXPECT_EQ(buttonClicks, 1);
}

}  // namespace
}  // namespace kite
