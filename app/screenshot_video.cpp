#include "app/screenshot_video.hpp"

#include "platform/disc/disc_drives.hpp"
#include "platform/qt/media/qt_media.hpp"
#include "platform/qt/media/video_surface.hpp"

#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>

namespace kite {

bool shootPlayingVideo(QWidget* window, const QString& file)
{
    // The disc image the tests play; ./kite screenshots names the one in the
    // source tree. An installed game has none and leaves this picture out.
    const QString image = qEnvironmentVariable("KITE_SCREENSHOT_DISC");
    if (image.isEmpty()) {
        std::printf("no disc image in KITE_SCREENSHOT_DISC: %s left out\n", qPrintable(file));
        return true;
    }
    if (!window) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        return false;
    }
    DiscDrives drives({{"G=" + image.toStdString()}, {}, {}}, [] { return std::string(); });
    QtMedia media({}, [](const std::string&) {});
    media.setDrives(&drives);

    bool saved = false;
    // Half-way through the clip's fifteen frames. On the stack: when nothing
    // plays it never fires.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const auto* video = dynamic_cast<VideoSurface*>(
            window->findChild<QWidget*>(VideoSurface::objectNameInWindow));
        if (!video || video->frameCount() < 7)
            return;
        look.stop();
        saved = window->grab().save(file);
    });
    look.start(10);
    media.mciSendStringA(
        "open g:\\program\\avi\\xtsele11.avi type AVIVideo alias Animation parent  " +
        std::to_string(window->winId()) + " style  1073741824");
    media.mciSendStringA("play Animation wait");
    media.mciSendStringA("close Animation");
    if (saved)
        std::printf("%s\n", qPrintable(file));
    else
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
    return saved;
}

}  // namespace kite
