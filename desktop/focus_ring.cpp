// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/focus_ring.hpp"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace kite {

FocusRing::FocusRing(QWidget* canvas) : QWidget(canvas)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void FocusRing::follow(double scale)
{
    scale_ = scale;
    QWidget* canvas = parentWidget();
    QWidget* focused = canvas->window()->focusWidget();
    // The ring hides when nothing has focus, when the focus is the ring itself or lies outside
    // this canvas, or when the focused widget is hidden.
    if (!focused || focused == this || !canvas->isAncestorOf(focused) || !focused->isVisible()) {
        hide();
        return;
    }
    // The ring covers the whole canvas and maps the target into canvas coordinates, so it can
    // surround a control nested at any depth.
    setGeometry(canvas->rect());
    target_ = QRect(focused->mapTo(canvas, QPoint(0, 0)), focused->size());
    // Raised so that sibling widgets do not cover the ring.
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Twice the scale, rounded, never below 2: a scale of 1.25 gives 2.5, which rounds to 3.
    const qreal width = std::max(2.0, std::round(2 * scale_));
    QPen pen(palette().highlight().color(), width);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // Because the rectangle is widened by half the pen, the stroke lies wholly outside the focused
    // control.
    const qreal inset = width / 2;
    painter.drawRoundedRect(QRectF(target_).adjusted(-inset, -inset, inset, inset), width, width);
}

}  // namespace kite
