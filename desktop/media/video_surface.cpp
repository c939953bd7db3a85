// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/media/video_surface.hpp"

#include <QEvent>
#include <QPainter>
#include <QVideoFrame>

#include <cmath>

namespace kite {

namespace {

QSize scaledFrame(QSize frame, double scale)
{
    if (frame.isEmpty() || scale <= 0)
        return QSize(0, 0);
    return {static_cast<int>(std::lround(frame.width() * scale)),
            static_cast<int>(std::lround(frame.height() * scale))};
}

}  // namespace

QRect videoPlacement(QSize frame, const QRect& canvas, double scale)
{
    const QRect placed(canvas.topLeft(), scaledFrame(frame, scale));
    return placed.isEmpty() ? placed : placed.intersected(canvas);
}

VideoSurface::VideoSurface(QWidget* window) : QWidget(window)
{
    setObjectName(objectNameInWindow);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(0, 0);
    if (window) {
        canvas_ = window->findChild<QWidget*>(canvasWidgetName, Qt::FindDirectChildrenOnly);
        // The design moves and grows with the scale and fullscreen, also
        // while the video plays.
        if (canvas_)
            canvas_->installEventFilter(this);
    }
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
    place();
    // The window restacks its controls when the game changes them; the video
    // stays above them.
    raise();
    update();
    if (onFrame)
        onFrame();
}

void VideoSurface::place()
{
    QRect area;
    double scale = 1.0;
    if (canvas_) {
        area = canvas_->geometry();
        const QVariant shownScale = canvas_->property(canvasScaleProperty);
        if (shownScale.isValid())
            scale = shownScale.toDouble();
    } else if (parentWidget()) {
        area = parentWidget()->rect();
    }
    const QRect placed = videoPlacement(image_.size(), area, scale);
    shownSize_ = scaledFrame(image_.size(), scale);
    if (geometry() != placed)
        setGeometry(placed);
}

bool VideoSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_.data() && !image_.isNull() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
         event->type() == QEvent::DynamicPropertyChange)) {
        place();
        update();
    }
    return QWidget::eventFilter(watched, event);
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (shownSize_ == image_.size()) {
        painter.drawImage(0, 0, image_);
        return;
    }
    // The whole frame at the design's scale; what the window cuts off stays
    // outside this widget.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(QPoint(0, 0), shownSize_), image_);
}

}  // namespace kite
