// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the message panel: what it said, kept as it is shown, and
// the window that shows it again (PageUp, H, or the wheel turned up over
// the panel).

#include "desktop/message_history.hpp"
#include "platform/signal.hpp"

#include <functional>

class QWidget;

namespace kite {

class QtHost;
struct KeyStroke;
class WindowView;

class PanelHistory {
public:
    explicit PanelHistory(QtHost& host);

    const MessageHistory& history() const { return history_; }
    // Told each new text of the panel: whether the player reads it for the
    // first time ever; it is remembered as read. Unset: every text counts as
    // read before.
    std::function<bool(const QString& text)> firstReading;
    // Called when the panel shows a text the player never read before.
    std::function<void()> unreadText;
    // Shows the history over `parent`; the game's timers hold meanwhile.
    void open(QWidget* parent);

private:
    void key(WindowView& view, KeyStroke& stroke);
    void panelText(const QString& text);

    QtHost& host_;
    MessageHistory history_;
    Signal<WindowView&, KeyStroke&>::Connection keys_;
    Signal<WindowView&, const QString&>::Connection panelText_;
    Signal<WindowView&>::Connection wheelUp_;
};

}  // namespace kite
