// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window with a button, the game's media interface and two disc drives for
// playing the disc's videos for real, offscreen: G: is a folder the test
// fills, H: the test disc image.

#include "desktop/media/qt_media.hpp"
#include "desktop/media/video_surface.hpp"
#include "platform/disc/disc_drives.hpp"
#include "tests/support/scratch_folder.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QMediaPlayer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace kite::test {

inline std::filesystem::path videoFixtures()
{
    return KITE_VIDEO_FIXTURES;
}

inline void sendKey(QWidget* target, Qt::Key key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

inline void sendClick(QWidget* target)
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

class VideoTest : public ::testing::Test {
protected:
    VideoTest()
    {
        window.setFixedSize(409, 254);
        button.setGeometry(330, 200, 60, 24);
        QObject::connect(&button, &QPushButton::clicked, [this] { ++buttonClicks; });
        window.show();
        media.setDrives(&drives);
    }

    // Puts a video on drive G:, a folder with the names the disc has.
    void onDisc(const char* fixture, const char* name = "XTSELE11.AVI;1")
    {
        std::ifstream in(videoFixtures() / fixture, std::ios::binary);
        disc.write(
            std::filesystem::path("PROGRAM/AVI") / name,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    }

    void open(char drive = 'g', const char* file = "11")
    {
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
        if (during) {
            QObject::connect(&timer, &QTimer::timeout, during);
            timer.start(afterMilliseconds);
        }
        media.mciSendStringA("play Animation wait");
    }

    // Opens the video as the game does, plays it to its end and closes it.
    void expectPlaysToTheEnd(char drive = 'g', const char* file = "11")
    {
        open(drive, file);
        media.mciSendStringA("break animation on 114");
        play();
        ASSERT_NE(player(), nullptr);
        EXPECT_EQ(player()->mediaStatus(), QMediaPlayer::EndOfMedia);
        EXPECT_GT(surface()->frameCount(), 0);
        media.mciSendStringA("close Animation");
    }

    VideoSurface* surface() const
    {
        return dynamic_cast<VideoSurface*>(
            window.findChild<QWidget*>(VideoSurface::objectNameInWindow));
    }
    QMediaPlayer* player() const
    {
        return surface() ? surface()->findChild<QMediaPlayer*>() : nullptr;
    }

    ScratchFolder disc{"disc"};
    DiscDrives drives{
        {{"G=" + disc.path().string(), "H=" + (videoFixtures() / "disc.iso").string()}, {}, {}},
        [] { return std::string(); }};
    std::vector<std::string> reports;
    QtMedia media{{}, [this](const std::string& m) { reports.push_back(m); }};
    QWidget window;
    QPushButton button{"结束", &window};
    int buttonClicks = 0;
};

}  // namespace kite::test
