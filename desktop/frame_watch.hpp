// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Work that must not hold up what the player sees is done soon after the
// next frame of any window has reached the screen.

#include <QObject>

#include <functional>

namespace kite {

// Calls back once, soon after the next frame of any window, or after the
// longest wait when no window paints (nothing is on screen). Deleting the
// watch first cancels the call.
class FrameWatch : public QObject {
public:
    static constexpr int longestWaitMs = 250;

    explicit FrameWatch(std::function<void()> then, QObject* parent = nullptr);
    ~FrameWatch() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend void afterNextFrame(std::function<void()> then);
    void fire();

    std::function<void()> then_;
    bool deleteWhenDone_ = false;
};

// The same, for work that nothing needs to cancel.
void afterNextFrame(std::function<void()> then);

}  // namespace kite
