// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/screenshot_video.hpp"

#include "app/logging.hpp"
#include "desktop/lazy_media.hpp"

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
        qCInfo(lcGallery, "no disc image in KITE_SCREENSHOT_DISC: %s left out", qPrintable(file));
        return true;
    }
    if (!window) {
        qCWarning(lcGallery, "could not write %s", qPrintable(file));
        return false;
    }
    LazyMedia media({}, [](const std::string&) {});
    media.useDiscDrives({{"G=" + image.toStdString()}, {}, {}});

    bool saved = false;
    // Half-way through the clip's fifteen frames. On the stack: when nothing
    // plays it never fires.
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        const auto* video = window->findChild<QWidget*>(videoWidgetName);
        if (!video || video->property(videoFramesProperty).toInt() < 7)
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
        qCWarning(lcGallery, "could not write %s", qPrintable(file));
    return saved;
}

}  // namespace kite
