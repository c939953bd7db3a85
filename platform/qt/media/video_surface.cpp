// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/media/video_surface.hpp"

#include <QPainter>
#include <QVideoFrame>

namespace kite {

VideoSurface::VideoSurface(QWidget* window) : QWidget(window)
{
    setObjectName(objectNameInWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(0, 0);
    QObject::connect(&sink_, &QVideoSink::videoFrameChanged, this,
                     [this](const QVideoFrame& frame) { showFrame(frame); });
}

void VideoSurface::showFrame(const QVideoFrame& frame)
{
    // A stopped player sends an empty frame: the last picture stays, as it
    // does until the device is closed.
    if (!frame.isValid())
        return;
    QImage image = frame.toImage();
    if (image.isNull())
        return;
    image_ = std::move(image);
    ++frames_;
    // Seen from outside the media module, where this class is unknown.
    setProperty(videoFramesProperty, frames_);
    if (size() != image_.size())
        resize(image_.size());
    // The window restacks its controls when the game changes them; the video
    // stays above them.
    raise();
    update();
    if (onFrame)
        onFrame();
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, image_);
}

}  // namespace kite
