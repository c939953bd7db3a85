// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a video shows: a child of the playing window, at its top-left corner,
// at the video's own size, clipped to the window. It paints the frames
// itself, so that the window can be grabbed to a picture while it plays.

#include "platform/media_module.hpp"

#include <QImage>
#include <QVideoSink>
#include <QWidget>

#include <functional>

namespace kite {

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

private:
    void showFrame(const QVideoFrame& frame);

    QVideoSink sink_;
    QImage image_;
    int frames_ = 0;
};

}  // namespace kite
