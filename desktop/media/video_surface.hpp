// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a video shows: a child of the playing window, drawn as part of the
// window's design. At 100% it sits at the window's top-left corner at the
// video's own size; at a larger scale it grows with the controls, and in
// fullscreen it sits in the letterboxed design. It paints the frames itself,
// so that the window can be grabbed to a picture while it plays.

#include "desktop/media/media_module.hpp"

#include <QImage>
#include <QPointer>
#include <QVideoSink>
#include <QWidget>

#include <functional>

namespace kite {

// Where a frame of `frame` pixels shows: at the top-left corner of the
// design's area `canvas`, at its size times `scale` with its shape kept,
// cut to the area.
QRect videoPlacement(QSize frame, const QRect& canvas, double scale);

class VideoSurface : public QWidget {
public:
    static constexpr const char* objectNameInWindow = videoWidgetName;

    explicit VideoSurface(QWidget* window);

    QVideoSink* sink() { return &sink_; }
    int frameCount() const { return frames_; }
    QSize frameSize() const { return image_.size(); }
    // Called with every frame: the watchdog counts them as progress.
    std::function<void()> onFrame;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showFrame(const QVideoFrame& frame);
    // Follows the design's place and scale.
    void place();

    QVideoSink sink_;
    QImage image_;
    // The frame's size as drawn, at the design's scale; the widget may be
    // smaller when the window cuts it.
    QSize shownSize_;
    // The window's design, when the window has one; else the whole window
    // at 100%.
    QPointer<QWidget> canvas_;
    int frames_ = 0;
};

}  // namespace kite
