// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/step_keys.hpp"

#include "desktop/pace.hpp"
#include "desktop/qt_host.hpp"
#include "desktop/window_view.hpp"

#include <QKeyEvent>

namespace kite {

StepKeys::StepKeys(QtHost& host, PlayerSettings& settings, Pace& pace)
    : host_(host),
      settings_(settings),
      pace_(pace)
{
    // The handler stays connected for as long as keys_ holds the connection.
    keys_ = host_.keys.connect([this](WindowView& view, KeyStroke& stroke) { key(view, stroke); });
}

void StepKeys::key(WindowView& view, KeyStroke& stroke)
{
    // Skips strokes another handler already took, key releases, windows without a message panel,
    // and the setting being off.
    if (stroke.taken || !stroke.pressed || !view.messagePanel() || !settings_.current().stepBack)
        return;
    const int key = stroke.event.key();
    // Modifiers must match exactly once the keypad flag is masked off, so Ctrl+Alt+Z is neither
    // back nor forward, and Ctrl+Shift+Z is forward only.
    const Qt::KeyboardModifiers modifiers = stroke.event.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers == Qt::ControlModifier;
    const bool back = (key == Qt::Key_Backspace && modifiers == Qt::NoModifier) ||
                      (key == Qt::Key_Z && control);
    const bool forward =
        (key == Qt::Key_Y && control) ||
        (key == Qt::Key_Z && modifiers == (Qt::ControlModifier | Qt::ShiftModifier));
    if (!back && !forward)
        return;
    // Marking the stroke taken keeps the handlers after this one from acting on it too.
    stroke.taken = true;
    // Auto would press on at once from where the step led.
    if (pace_.isAutoOn())
        pace_.setAutoOn(false);
    if (back)
        host_.stepBack(view);
    else
        host_.stepForward(view);
}

}  // namespace kite
