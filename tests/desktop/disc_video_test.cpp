// SPDX-License-Identifier: GPL-3.0-or-later
// The opening and ending windows play the disc's video through the real
// view and media: inside the window, buttons blocked while it plays, F3 and
// the close box ending it, the same button playing it again afterwards.

#include "desktop/media/qt_media.hpp"
#include "desktop/media/video_surface.hpp"
#include "desktop/qt_game.hpp"
#include "game/windows.hpp"
#include "platform/disc/disc_drives.hpp"
#include "tools/scripted/scripted_platform.hpp"

#include <QApplication>
#include <QMediaPlayer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kite {
namespace {

namespace fs = std::filesystem;

// Passes every command on to the real media and keeps a list of them.
class Relay : public Media {
public:
    // Sends every command on to the real media, recording it first, so the list keeps the order in
    // which the game issued them.
    explicit Relay(Media& media) : media_(media) {}
    void mciExecute(std::string_view command) override
    {
        commands.emplace_back(command);
        media_.mciExecute(command);
    }
    void mciSendStringA(std::string_view command) override
    {
        commands.emplace_back(command);
        media_.mciSendStringA(command);
    }
    // Public so the tests can compare the sequence and count of commands.
    std::vector<std::string> commands;

private:
    Media& media_;
};

// Members are built in declaration order: drives, reports, media, relay, then game. The
// constructor then hands media the drives before starting the game, so a drive is mapped before
// any window can use it.
class DiscWindowTest : public ::testing::Test {
protected:
    DiscWindowTest()
    {
        media.setDrives(&drives);
        game.start();
    }

    WindowView& view(const char* form) { return *game.host.viewFor(form); }
    QPushButton* button(const char* form, const char* control)
    {
        WindowView& v = view(form);
        // qobject_cast yields null when the control is not a push button.
        return qobject_cast<QPushButton*>(v.widgetFor(*v.form().find(control)));
    }
    VideoSurface* surface(const char* form)
    {
        // The surface is found by object name and is absent when no video is showing; the first
        // test relies on that after playback ends.
        return dynamic_cast<VideoSurface*>(
            view(form).findChild<QWidget*>(VideoSurface::objectNameInWindow));
    }
    // The commands of one press of a drive button, without the window's handle.
    std::vector<std::string> commandsWithoutHandle() const
    {
        // Each command is cut at " parent ", dropping the window handle, which differs from run to
        // run, so the list can be compared with fixed strings.
        std::vector<std::string> out;
        for (std::string command : relay.commands) {
            if (const std::size_t parent = command.find(" parent "); parent != std::string::npos)
                command = command.substr(0, parent);
            out.push_back(command);
        }
        return out;
    }
    // How many of the picture's pixels along its middle are strongly coloured.
    static int colouredPixels(const QImage& image)
    {
        int coloured = 0;
        // Samples 16 points at x = 5, 15, ..., 155 on row 60. A point counts when |r−g| + |g−b|
        // exceeds 60, so a grey pixel scores 0 and (200,50,50) counts.
        for (int x = 5; x < 160; x += 10) {
            const QColor pixel = image.pixelColor(x, 60);
            coloured +=
                std::abs(pixel.red() - pixel.green()) + std::abs(pixel.green() - pixel.blue()) > 60;
        }
        return coloured;
    }

    // Maps drive letter G to the disc image among the video fixtures.
    DiscDrives drives{{{"G=" + (fs::path(KITE_VIDEO_FIXTURES) / "disc.iso").string()}, {}, {}},
                      [] { return std::string(); }};
    std::vector<std::string> reports;
    // Collects whatever the media reports; the tests expect nothing at all.
    QtMedia media{{}, [this](const std::string& m) { reports.push_back(m); }};
    Relay relay{media};
    ScriptedRandom random;
    ScriptedInputBox names;
    // The game is given the relay as its media, so every command it sends is recorded.
    QtGame game{gameDesign(), QtGame::Services{&random, &names, &relay}};
};

TEST_F(DiscWindowTest, TheOpeningPlaysInItsWindowWithTheButtonsBlockedUntilF3)
{
    QTest::mouseClick(button("Form1", "Command1"), Qt::LeftButton);
    QTest::mouseClick(button("Form2", "Command3"), Qt::LeftButton);
    ASSERT_NE(game.host.viewFor("Form3"), nullptr);

    bool shownInWindow = false;
    bool stoppedByF3 = false;
    int colouredWhilePlaying = 0;
    // Once the first frames are shown: look, click, press F3.
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        VideoSurface* s = surface("Form3");
        if (!s || s->frameCount() < 2)
            return;
        during.stop();
        shownInWindow = s && s->isVisible() && s->geometry() == QRect(0, 0, 160, 120);
        colouredWhilePlaying = colouredPixels(view("Form3").grab().toImage());
        QTest::mouseClick(button("Form3", "Command5"), Qt::LeftButton);  // E盘
        QTest::mouseClick(button("Form3", "Command6"), Qt::LeftButton);  // 返回
        QTest::keyClick(&view("Form3"), Qt::Key_F3);
        const auto* player = s->findChild<QMediaPlayer*>();
        // F3 must leave the player in its stopped state before the handler returns.
        stoppedByF3 = player && player->playbackState() == QMediaPlayer::StoppedState;
    });
    during.start(20);
    QTest::mouseClick(button("Form3", "Command2"), Qt::LeftButton);  // G盘
    QApplication::processEvents();

    EXPECT_TRUE(shownInWindow);
    EXPECT_GT(colouredWhilePlaying, 3);
    EXPECT_TRUE(stoppedByF3);
    // A single press. The clicks made during playback add nothing, so none was queued to run
    // afterwards.
    const std::vector<std::string> onePress = {
        "open g:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation",
        "break animation on 114",
        "play Animation wait",
        "close Animation",
    };
    EXPECT_EQ(commandsWithoutHandle(), onePress) << "a click during the play was queued";
    EXPECT_EQ(surface("Form3"), nullptr) << "the window shows its controls again";
    EXPECT_NE(game.app().find("Form3"), nullptr);

    // The same button again: the whole video, then the window takes clicks.
    QTest::mouseClick(button("Form3", "Command2"), Qt::LeftButton);
    // A second press of the same button repeats the four commands, 8 in all.
    EXPECT_EQ(relay.commands.size(), 2 * onePress.size());
    QTest::mouseClick(button("Form3", "Command6"), Qt::LeftButton);
    EXPECT_EQ(game.app().find("Form3"), nullptr);
    EXPECT_NE(game.app().find("Form2"), nullptr);
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

TEST_F(DiscWindowTest, TheOpeningGrowsWithTheWindowAndSitsInTheFullscreenDesign)
{
    QTest::mouseClick(button("Form1", "Command1"), Qt::LeftButton);
    QTest::mouseClick(button("Form2", "Command3"), Qt::LeftButton);
    WindowView& form3 = view("Form3");
    struct Case {
        const char* label;
        double scale;
        bool fullscreen;
    };
    // Two windowed scales and a fullscreen case. In fullscreen, the shown scale comes from the
    // screen, not from the scale that was set.
    for (const Case& c :
         {Case{"100%", 1.0, false}, Case{"200%", 2.0, false}, Case{"fullscreen", 1.0, true}}) {
        SCOPED_TRACE(c.label);
        form3.setScale(c.scale);
        form3.setFullscreen(c.fullscreen);
        form3.present();
        QApplication::processEvents();
        const auto* canvas = form3.findChild<QWidget*>(canvasWidgetName);
        ASSERT_NE(canvas, nullptr);
        const double shown = form3.shownScale();
        if (c.fullscreen)
            EXPECT_GT(shown, 1.0) << "the offscreen screen is larger than the window";
        else
            EXPECT_EQ(shown, c.scale);

        QRect placed;
        QImage picture;
        QTimer during;
        QObject::connect(&during, &QTimer::timeout, [&] {
            VideoSurface* s = surface("Form3");
            if (!s || s->frameCount() < 3)
                return;
            during.stop();
            placed = s->geometry();
            picture = form3.grab().toImage();
        });
        during.start(20);
        QTest::mouseClick(button("Form3", "Command2"), Qt::LeftButton);  // G盘
        // The video sits at the canvas's corner at 160 by 120 times the shown scale, so 320 by 240
        // at 200%.
        const QRect expected(canvas->geometry().topLeft(),
                             QSize(qRound(160 * shown), qRound(120 * shown)));
        EXPECT_EQ(placed, expected);
        // Coloured across its whole width at mid-height, not only in the
        // corner of 160 by 120 pixels.
        int coloured = 0;
        const int y = expected.top() + expected.height() / 2;
        // Fifteen points at sixteenths of the width along the middle row; more than eight must be
        // coloured, which shows the picture fills the scaled area rather than only its 160 by 120
        // corner.
        for (int i = 1; i < 16; ++i) {
            const QColor pixel = picture.pixelColor(expected.left() + expected.width() * i / 16, y);
            coloured +=
                std::abs(pixel.red() - pixel.green()) + std::abs(pixel.green() - pixel.blue()) > 60;
        }
        EXPECT_GT(coloured, 8);
    }
    EXPECT_EQ(reports, std::vector<std::string>{}) << "the disc's commands are silent";
}

TEST_F(DiscWindowTest, TheCloseBoxDuringTheEndingStopsItThenClosesTheWindow)
{
    game.app().show("Form5");
    // Form1 is closed once Form5 is shown, and syncAll brings the views in line with the app
    // before the view is looked up.
    game.app().close(*game.app().find("Form1"));
    game.host.syncAll();
    ASSERT_NE(game.host.viewFor("Form5"), nullptr);

    bool playing = false;
    QTimer during;
    QObject::connect(&during, &QTimer::timeout, [&] {
        playing = surface("Form5") && surface("Form5")->frameCount() > 0;
        if (!playing)
            return;
        during.stop();
        // Closing the view during playback must stop the video. The form stays in the app until
        // the click's handler has finished.
        view("Form5").close();
        // Not yet: the handler that plays finishes first.
        EXPECT_NE(game.app().find("Form5"), nullptr);
    });
    during.start(20);
    QTest::mouseClick(button("Form5", "Command2"), Qt::LeftButton);  // G盘
    EXPECT_TRUE(playing);
    // The whole sequence ran and ended with the close command, so the stop came through the normal
    // end of the play.
    EXPECT_EQ(relay.commands.size(), 4u);
    EXPECT_EQ(relay.commands.back(), "close Animation");
    // The deferred close happens only once events are processed; the form is then gone and the
    // game has ended.
    QApplication::processEvents();
    EXPECT_EQ(game.app().find("Form5"), nullptr);
    EXPECT_TRUE(game.app().ended());
}

}  // namespace
}  // namespace kite
