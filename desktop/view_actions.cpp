// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/view_actions.hpp"

#include "desktop/key_chord.hpp"
#include "desktop/window_view.hpp"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

#include <optional>
#include <utility>

namespace kite {

namespace {

bool movesFocus(PlayerAction action)
{
    return action == PlayerAction::NextControl || action == PlayerAction::PreviousControl;
}

// A key held down repeats: the focus and the story's steps go on, but a
// window opens once, and the sound and the screen do not flicker.
bool repeats(PlayerAction action)
{
    switch (action) {
    case PlayerAction::Settings:
    case PlayerAction::SaveManager:
    case PlayerAction::Album:
    case PlayerAction::Fullscreen:
    case PlayerAction::Mute:
    case PlayerAction::ShowOriginal: return false;
    default: return true;
    }
}

// The focus to the next or the previous control a key reaches: a game
// window's own order, which leaves out what lies under another picture;
// elsewhere the order Tab follows in any window.
bool moveFocus(QWidget& window, bool next)
{
    if (auto* view = dynamic_cast<WindowView*>(&window)) {
        view->moveFocus(next);
        return true;
    }
    QWidget* from = window.focusWidget() ? window.focusWidget() : &window;
    for (QWidget* w = from;;) {
        w = next ? w->nextInFocusChain() : w->previousInFocusChain();
        if (!w || w == from)
            return true;
        if (w->window() == &window && w != &window && w->isVisible() && w->isEnabled() &&
            (w->focusPolicy() & Qt::TabFocus) != 0) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
}

}  // namespace

ViewActions::ViewActions(std::function<bool(const QWidget&)> isGameWindow)
    : isGameWindow_(std::move(isGameWindow))
{
    // Before the focused control: Tab and the window keys act the same
    // whichever control has the focus, and never reach the game.
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
    for (PlayerAction action : {PlayerAction::NextControl, PlayerAction::PreviousControl})
        handlers_[action] = [action](QWidget& window) {
            return moveFocus(window, action == PlayerAction::NextControl);
        };
}

ViewActions::~ViewActions() = default;

void ViewActions::setHandler(PlayerAction action, Handler handler)
{
    if (handler)
        handlers_[action] = std::move(handler);
    else
        handlers_.erase(action);
}

bool ViewActions::hasHandler(PlayerAction action) const
{
    return handlers_.contains(action);
}

bool ViewActions::perform(PlayerAction action, QWidget& window)
{
    const auto handler = handlers_.find(action);
    if (handler == handlers_.end())
        return false;
    if (!movesFocus(action) && !isGameWindow_(window))
        return false;
    // A copy: the handler may open a window whose owner sets handlers.
    const Handler carryOut = handler->second;
    return carryOut(window);
}

bool ViewActions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType())
        return keyPressed(*static_cast<QWidget*>(watched), static_cast<QKeyEvent&>(*event));
    return QObject::eventFilter(watched, event);
}

bool ViewActions::keyPressed(QWidget& widget, const QKeyEvent& event)
{
    QWidget& window = *widget.window();
    if (!isGameWindow_(window))
        return false;
    const std::optional<PlayerAction> action = actionOf(event);
    if (!action || !hasHandler(*action))
        return false;
    if (event.isAutoRepeat() && !repeats(*action))
        return true;
    return perform(*action, window);
}

}  // namespace kite
