#include "app/screenshots.hpp"
#include "platform/qt/qt_game.hpp"

#include <QApplication>

#include <cstring>

int main(int argc, char* argv[])
{
    // Qt Multimedia's FFmpeg back end crashes on some files without a sound
    // device; GStreamer does not.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    kite::setUpApplication(application);
    if (argc == 3 && std::strcmp(argv[1], "--screenshots") == 0)
        return kite::writeScreenshots(QString::fromLocal8Bit(argv[2])) == 0 ? 0 : 1;
    kite::QtGame game;
    game.start();
    return QApplication::exec();
}
