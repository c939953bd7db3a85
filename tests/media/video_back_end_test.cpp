// The disc's videos played for real, offscreen, into a window of their own:
// frames arrive at the video's size, "play ... wait" returns at the end, the
// break key and the close box end it at once, input meanwhile is dropped,
// and a missing, refused or truncated file returns quietly.

#include "platform/disc/disc_drives.hpp"
#include "platform/qt/media/qt_media.hpp"
#include "platform/qt/media/video_surface.hpp"
#include "tests/media/scratch_folder.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace kite {
namespace {

namespace fs = std::filesystem;

// The folder of sample videos and the disc image, taken from a build-time macro.
const fs::path fixtures = KITE_VIDEO_FIXTURES;

// sendEvent delivers both events synchronously, so the key has been handled by the time this
// returns, even when it is called from inside a running play.
void sendKey(QWidget* target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The click lands at the widget's centre; the release carries NoButton as the buttons still held,
// as a real release does.
void sendClick(QWidget* target)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Each test gets a fresh window with a button whose clicks are counted, a scratch folder serving
// as drive G:, and a QtMedia whose reports are collected.
class VideoTest : public ::testing::Test {
protected:
    VideoTest()
    {
        window.setFixedSize(409, 254);
        button.setGeometry(330, 200, 60, 24);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++buttonClicks; });
        // The window is shown, because the visibility and grab checks below need it on screen.
        window.show();
        // drives is declared before media, so it is destroyed after media and outlives every use.
        media.setDrives(&drives);
    }

    // Puts a video on drive G:, a folder with the names the disc has.
    void onDisc(const char* fixture, const char* name = "XTSELE11.AVI;1")
    {
        // The fixture is read whole in binary mode and written onto the scratch disc.
        std::ifstream in(fixtures / fixture, std::ios::binary);
        // The stored name is upper case with a ';1' suffix, while open() asks for the lower-case
        // path without it; the tests expect that request to find the file.
        disc.write(fs::path("PROGRAM/AVI") / name, std::string(std::istreambuf_iterator<char>(in),
                                                               std::istreambuf_iterator<char>()));
    }

    void open(char drive = 'g', const char* file = "11")
    {
        // Builds the open command as the game sends it, double spaces included, with the window's
        // native id as the parent.
        media.mciSendStringA(std::string("open ") + drive + ":\\program\\avi\\xtsele" + file +
                             ".avi type AVIVideo alias Animation parent  " +
                             std::to_string(window.winId()) + " style  1073741824");
    }
    // Plays as the game does, running during() once while the video plays.
    void play(int afterMilliseconds = 0, std::function<void()> during = nullptr)
    {
        // On the stack: a play that returns at once never runs it later.
        QTimer timer;
        timer.setSingleShot(true);
        // The timer only starts when there is something to run, so a plain play() schedules
        // nothing.
        if (during) {
            QObject::connect(&timer, &QTimer::timeout, during);
            timer.start(afterMilliseconds);
        }
        // With 'wait', this call returns only when the play ends, so during() can only run from
        // events processed inside it.
        media.mciSendStringA("play Animation wait");
    }

    VideoSurface* surface() const
    {
        // Found by object name among the window's children; null when no video is open, which the
        // tests use to check that close removed it.
        return dynamic_cast<VideoSurface*>(
            window.findChild<QWidget*>(VideoSurface::objectNameInWindow));
    }
    QMediaPlayer* player() const
    {
        // The player is looked up under the surface, so it is null whenever the surface is.
        return surface() ? surface()->findChild<QMediaPlayer*>() : nullptr;
    }

    test::ScratchFolder disc{"disc"};
    // G: is the scratch folder and H: is the disc image; the tests treat other letters, such as
    // E:, as drives with no disc.
    DiscDrives drives{
        {{"G=" + disc.path().string(), "H=" + (fixtures / "disc.iso").string()}, {}, {}},
        [] { return std::string(); }};
    std::vector<std::string> reports;
    // Every report is collected here, and most tests expect none.
    QtMedia media{{}, [this](const std::string& m) { reports.push_back(m); }};
    QWidget window;
    // The button sits at (330, 200), outside the 160x120 area the video takes at the top left, so
    // a click on it is never a click on the video.
    QPushButton button{"结束", &window};
    int buttonClicks = 0;
};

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
        // Sets F3 (key code 114) as the break key, the same key the break test presses.
        media.mciSendStringA("break animation on 114");
        // Where the picture is once frames arrive, looked at while it plays.
        QRect placeWhilePlaying;
        bool visibleWhilePlaying = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            // Records only after frames have arrived, and keeps updating, so the values come from
            // the last poll made during the play.
            if (VideoSurface* s = surface(); s && s->frameCount() > 0) {
                placeWhilePlaying = s->geometry();
                visibleWhilePlaying = s->isVisible();
            }
        });
        look.start(20);
        play();
        // The polling stops as soon as the blocking play returns.
        look.stop();
        ASSERT_NE(surface(), nullptr);
        ASSERT_NE(player(), nullptr);
        // EndOfMedia shows that the play ran to its end rather than stopping early.
        EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
        EXPECT_GT(surface()->frameCount(), 0);
        EXPECT_EQ(surface()->frameSize(), QSize(160, 120));
        EXPECT_TRUE(visibleWhilePlaying);
        EXPECT_EQ(placeWhilePlaying, QRect(0, 0, 160, 120));
        // Not grey: the test pictures are bright colour bars.
        const QImage shown = window.grab().toImage();
        int coloured = 0;
        for (int x = 5; x < 160; x += 10) {
            const QColor pixel = shown.pixelColor(x, 60);
            coloured +=
                std::abs(pixel.red() - pixel.green()) + std::abs(pixel.green() - pixel.blue()) > 60;
        }
        EXPECT_GT(coloured, 3);

        // Closing removes the surface, so the next codec starts with none.
        media.mciSendStringA("close Animation");
        EXPECT_EQ(surface(), nullptr) << "the window shows its own controls again";
    }
    // Checked once after all three codecs: none of their commands raised a report.
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

TEST_F(VideoTest, TheImagePlaysWithoutBeingMounted)
{
    // Nothing is written to G: here, so video 12 has to come from the image on H:.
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
    for (bool breakSet : {true, false}) {
        SCOPED_TRACE(breakSet ? "break animation on 114" : "no break key");
        // Reopened in each round, so the second round starts with no break key set.
        open();
        if (breakSet)
            media.mciSendStringA("break animation on 114");
        QMediaPlayer::PlaybackState afterKey = QMediaPlayer::PlayingState;
        // After 300 ms, F3 goes to the window, and the state is read in the same callback right
        // after sendEvent returns, so StoppedState means the key stopped the play synchronously.
        play(300, [&] {
            sendKey(&window, Qt::Key_F3);
            afterKey = player() ? player()->playbackState() : QMediaPlayer::PlayingState;
        });
        ASSERT_NE(player(), nullptr);
        if (breakSet) {
            // Stopped inside the key's own event, before anything else runs.
            EXPECT_EQ(afterKey, QMediaPlayer::StoppedState);
            // A stopped play never reached its end.
            EXPECT_NE(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
        } else {
            // Without a break key, F3 is ignored and the video plays on to its end.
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
    // A click and a Space press reach the button while the video plays.
    play(300, [&] {
        sendClick(&button);
        sendKey(&button, Qt::Key_Space);
    });
    // Pending events are flushed after the play, so a count still at 0 means the input was dropped
    // rather than queued for later.
    QApplication::processEvents();
    EXPECT_EQ(buttonClicks, 0);
    media.mciSendStringA("close Animation");
    QApplication::processEvents();
    // Still 0 after close, so nothing was held back until the video went away.
    EXPECT_EQ(buttonClicks, 0);

    // After close, a new click counts, which shows that the button itself still works.
    sendClick(&button);
    EXPECT_EQ(buttonClicks, 1) << "the window takes clicks again";
}

TEST_F(VideoTest, TheCloseBoxStopsThePlayThenClosesTheWindow)
{
    onDisc("cinepak_pcm.avi");
    open();
    media.mciSendStringA("break animation on 114");
    // The close request arrives while play() is still blocking.
    play(300, [&] { window.close(); });
    ASSERT_NE(player(), nullptr);
    // The play stopped before its end.
    EXPECT_NE(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
    EXPECT_TRUE(window.isVisible()) << "the window closes after the caller's handler";
    media.mciSendStringA("close Animation");
    // Processing events lets the close that was held back take effect.
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(VideoTest, ASecondPlayStartsAgainFromTheBeginning)
{
    onDisc("cinepak_pcm.avi");
    // Two full rounds of open, play and close show that a closed video can be opened and played
    // again.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        open();
        media.mciSendStringA("break animation on 114");
        play();
        ASSERT_NE(player(), nullptr);
        EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
        EXPECT_GT(surface()->frameCount(), 0);
        media.mciSendStringA("close Animation");
    }
    // Played again without closing: from the start, to the end.
    open();
    play();
    const int firstFrames = surface()->frameCount();
    play();
    // The frame count keeps growing across plays, so a higher count and a second EndOfMedia show
    // that the second play decoded the video again to its end.
    EXPECT_GT(surface()->frameCount(), firstFrames);
    EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
    media.mciSendStringA("close Animation");
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

TEST_F(VideoTest, NothingToPlayReturnsQuietly)
{
    struct Case {
        const char* label;
        // Order matters: no fixture has been written yet when the second case runs, so G: really
        // lacks the file, and later cases overwrite the same name.
        const char* fixture;  // put on drive G: first, if any
        char drive;
    };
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
        // Even a failed open leaves no surface after close.
        EXPECT_EQ(surface(), nullptr);
        QApplication::processEvents();
        EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
    }
    // After all four failures the window still takes clicks.
    sendClick(&button);
    EXPECT_EQ(buttonClicks, 1);
}

}  // namespace
}  // namespace kite
