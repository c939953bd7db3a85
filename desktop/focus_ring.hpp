// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ring drawn around the control that has the keyboard focus, so a player
// moving with Tab always sees where Space will land. It lies over the
// window's controls and lets every mouse event through.

#include <QWidget>

namespace kite {

class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* canvas);

    // Follows the focused control, or hides when none of the canvas has it.
    // The ring is thicker at larger scales.
    void follow(double scale);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRect target_;
    double scale_ = 1.0;
};

}  // namespace kite
