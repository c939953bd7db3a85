// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/game_pads.hpp"

#include "app/logging.hpp"
#include "desktop/window_view.hpp"
#include "play/spatial_focus.hpp"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <vector>

namespace kite {

namespace {

// A pad in hand is read every frame; without one, now and then to notice one
// plugged in.
constexpr std::chrono::milliseconds readingPeriod{16};
constexpr std::chrono::milliseconds lookingPeriod{500};

struct QtKey {
    int key = 0;
    QString text;
};

// Where a key of the player's would go now: the focused widget, else the
// window in front; none while the game is not in front.
QWidget* keyTarget()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focused = QApplication::focusWidget())
        return focused;
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

// A press or a dismissal goes to the focused control as its own key would.
void typeKey(QWidget* target, const QtKey& key)
{
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key.key, Qt::NoModifier, key.text);
    QApplication::sendEvent(target, &press);
    // The press may have closed the window it went to.
    if (QWidget* now = keyTarget()) {
        QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
        QApplication::sendEvent(now, &release);
    }
}

bool typesText(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget);
}

// The game's window a widget is in, if it is in one.
WindowView* gameWindowOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* view = dynamic_cast<WindowView*>(w))
            return view;
    return nullptr;
}

// The controls of the focused widget's window that a move may reach: a
// game window's own order, or whatever Tab reaches in another window.
std::vector<QWidget*> reachable(QWidget* focused, WindowView* view)
{
    if (view)
        return view->focusOrder();
    std::vector<QWidget*> controls;
    QWidget* window = focused->window();
    for (QWidget* w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0 &&
            std::find(controls.begin(), controls.end(), w) == controls.end())
            controls.push_back(w);
    }
    return controls;
}

FocusBox boxOf(const QWidget* widget)
{
    const QPoint at = widget->mapTo(widget->window(), QPoint(0, 0));
    return FocusBox{static_cast<double>(at.x()), static_cast<double>(at.y()),
                    static_cast<double>(widget->width()), static_cast<double>(widget->height())};
}

// The focus to the nearest control that way; false when nothing has the
// focus yet (the move then goes to the first control, as Tab does).
bool moveToward(PadDirection direction)
{
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused == focused->window())
        return false;
    WindowView* view = gameWindowOf(focused);
    if (view && focused == view)
        return false;
    std::vector<QWidget*> controls = reachable(focused, view);
    std::erase(controls, focused);
    std::vector<FocusBox> boxes;
    boxes.reserve(controls.size());
    for (const QWidget* control : controls)
        boxes.push_back(boxOf(control));
    const int at = nearestToward(boxOf(focused), boxes, direction);
    if (at < 0)
        return true;  // nothing lies that way: the focus stays
    QWidget* chosen = controls[static_cast<std::size_t>(at)];
    if (view)
        view->focusControl(chosen);
    else
        chosen->setFocus(Qt::TabFocusReason);
    return true;
}

}  // namespace

GamePads::GamePads(ViewActions& actions) : actions_(actions)
{
    QString why;
    running_ = sdl_.start(why);
    if (!running_) {
        qCWarning(lcLaunch, "game pads are off: SDL's game controllers did not start (%s)",
                  qPrintable(why));
        return;
    }
    clock_.start();
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start(lookingPeriod);
}

void GamePads::poll()
{
    const PadState state = sdl_.read();
    ++readings_;
    timer_.setInterval(sdl_.connected() > 0 ? readingPeriod : lookingPeriod);
    const std::vector<PadCommand> commands = repeat_.update(state, clock_.elapsed());
    // A pad left on the sofa does not play while another program is in front.
    if (QApplication::activeWindow() == nullptr && QApplication::activePopupWidget() == nullptr)
        return;
    for (const PadCommand& command : commands)
        carryOut(command);
}

void GamePads::carryOut(const PadCommand& command)
{
    QWidget* target = keyTarget();
    if (!target)
        return;
    switch (command.kind) {
    case PadCommand::Kind::Perform: actions_.perform(command.action, *target->window()); return;
    case PadCommand::Kind::Press:
        // Space presses the focused control, and with none moves the story
        // on; in a text field it would type a blank, so there it is Enter:
        // the box's OK.
        typeKey(target, typesText(target) ? QtKey{Qt::Key_Return, QStringLiteral("\r")}
                                          : QtKey{Qt::Key_Space, QStringLiteral(" ")});
        return;
    case PadCommand::Kind::Dismiss:
        typeKey(target, QtKey{Qt::Key_Escape, QStringLiteral("\x1b")});
        return;
    case PadCommand::Kind::Move: {
        const bool across = command.direction == PadDirection::Left ||
                            command.direction == PadDirection::Right;
        if (across && qobject_cast<QAbstractSlider*>(target)) {
            const bool left = command.direction == PadDirection::Left;
            typeKey(target, QtKey{left ? Qt::Key_Left : Qt::Key_Right, {}});
            return;
        }
        if (!moveToward(command.direction))
            actions_.perform(command.action, *target->window());
        return;
    }
    }
}

}  // namespace kite
