#include "platform/qt/qt_game.hpp"

#include <QApplication>

int main(int argc, char* argv[])
{
    // Qt Multimedia's FFmpeg back end crashes on some files without a sound
    // device; GStreamer does not.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    kite::setUpApplication(application);
    kite::QtGame game;
    game.start();
    return QApplication::exec();
}
