// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/frame_watch.hpp"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace kite {

FrameWatch::FrameWatch(std::function<void()> then, QObject* parent)
    : QObject(parent),
      then_(std::move(then))
{
    QCoreApplication::instance()->installEventFilter(this);
    QTimer::singleShot(longestWaitMs, this, [this] { fire(); });
}

FrameWatch::~FrameWatch()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool FrameWatch::eventFilter(QObject* watched, QEvent* event)
{
    // Any widget: a window covered by an opaque child of its own gets no
    // paint event itself. The frame reaches the screen before a zero timer
    // runs; the second one lets whatever else waited for the same frame go
    // first.
    if (event->type() == QEvent::Paint && qobject_cast<QWidget*>(watched))
        QTimer::singleShot(0, this, [this] { QTimer::singleShot(0, this, [this] { fire(); }); });
    return false;
}

void FrameWatch::fire()
{
    if (!then_)
        return;
    QCoreApplication::instance()->removeEventFilter(this);
    std::exchange(then_, nullptr)();
    if (deleteWhenDone_)
        deleteLater();
}

void afterNextFrame(std::function<void()> then)
{
    // Gone with the application if no frame comes before it ends.
    auto* watch = new FrameWatch(std::move(then), QCoreApplication::instance());
    watch->deleteWhenDone_ = true;
}

}  // namespace kite
