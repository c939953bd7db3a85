// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's actions on the desktop, whatever device gives them. A key
// pressed in one of the game's windows is looked up in the table of actions
// here, a game pad's button in its own table; either way the action goes to
// the one handler its owner gave (the settings window, the save manager,
// the album, fullscreen, mute, the session's steps and history). Moving
// the focus is the view's own and needs no owner. A key typed in any other
// window (the name box, the view's own windows) stays that window's.

#include "play/actions.hpp"

#include <QObject>

#include <functional>
#include <map>

class QKeyEvent;
class QWidget;

namespace kite {

class ViewActions : public QObject {
public:
    // Carries the action out in `window`, the window in front; false when
    // it has nothing to do there, and the key goes on as if unbound.
    using Handler = std::function<bool(QWidget& window)>;

    // isGameWindow: whether a window is one of the game's own, where the
    // keys of the table act.
    explicit ViewActions(std::function<bool(const QWidget&)> isGameWindow);
    ~ViewActions() override;
    ViewActions(const ViewActions&) = delete;
    ViewActions& operator=(const ViewActions&) = delete;

    // The owner's handler; an empty one leaves the action unbound again.
    void setHandler(PlayerAction action, Handler handler);
    bool hasHandler(PlayerAction action) const;
    // The action as its key would do it in `window`. Every action but the
    // focus moves acts in the game's windows only.
    bool perform(PlayerAction action, QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyPressed(QWidget& widget, const QKeyEvent& event);

    std::function<bool(const QWidget&)> isGameWindow_;
    std::map<PlayerAction, Handler> handlers_;
};

}  // namespace kite
