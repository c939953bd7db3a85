// SPDX-License-Identifier: GPL-3.0-or-later
// The back-end tests run under a Qt application without a screen, and listen
// to the synthesizer through memory, never through the speakers.

#include <QApplication>

#include <gtest/gtest.h>

// Under the leak checker: GLib keeps memory from its start-up, and GStreamer's
// probe for PulseAudio devices keeps its failed connection, for the life of
// the process. The quick unwinder cannot see past these libraries' frames,
// so they are named whole.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libglib-2.0.so\n"
           "leak:libpulse.so\n"
           "leak:libgstpulseaudio.so\n";
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's FFmpeg back end crashes on some files without a sound device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
    // Keeps a desktop's sound server out of reach, so that the tests meet
    // the machine the way CI does: without a sound output.
    qputenv("PULSE_SERVER", "unix:/nonexistent/kite-media-tests");
    // Widgets: a video plays inside a window.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
