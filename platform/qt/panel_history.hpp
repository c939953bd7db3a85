// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The history of the message panel: what it said, kept as it is shown, and
// the window that shows it again (PageUp, H, or the wheel turned up over
// the panel).

#include "platform/qt/message_history.hpp"
#include "platform/signal.hpp"

class QWidget;

namespace kite {

class QtHost;
struct KeyStroke;
class WindowView;

class PanelHistory {
public:
    explicit PanelHistory(QtHost& host);

    const MessageHistory& history() const { return history_; }
    // Shows the history over `parent`; the game's timers hold meanwhile.
    void open(QWidget* parent);

private:
    void key(WindowView& view, KeyStroke& stroke);

    QtHost& host_;
    MessageHistory history_;
    Signal<WindowView&, KeyStroke&>::Connection keys_;
    Signal<WindowView&, const QString&>::Connection panelText_;
    Signal<WindowView&>::Connection wheelUp_;
};

}  // namespace kite
