// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/panel_history.hpp"

#include "desktop/qt_host.hpp"
#include "desktop/windows/history_window.hpp"

#include <QKeyEvent>

namespace kite {

PanelHistory::PanelHistory(QtHost& host) : host_(host)
{
    keys_ = host_.keys.connect([this](WindowView& view, KeyStroke& stroke) { key(view, stroke); });
    panelText_ =
        host_.panelText.connect([this](WindowView&, const QString& text) { panelText(text); });
    // The wheel turned up over the panel opens the history over that same window.
    wheelUp_ = host_.panelWheelUp.connect([this](WindowView& view) { open(&view); });
}

void PanelHistory::open(QWidget* parent)
{
    HistoryWindow window(history_, host_.shownScale(), parent);
    host_.modal([&] { return window.exec(); });
}

void PanelHistory::panelText(const QString& text)
{
    // With firstReading unset, firstTime stays false, so unreadText can never be called.
    const bool firstTime = firstReading && firstReading(text);
    history_.add(text, firstTime);
    // The text is in the history before unreadText hears of it.
    if (firstTime && unreadText)
        unreadText();
}

void PanelHistory::key(WindowView& view, KeyStroke& stroke)
{
    // Releases, strokes already taken by another listener, and windows without a message panel are
    // ignored.
    if (stroke.taken || !stroke.pressed || !view.messagePanel())
        return;
    // The keypad flag is stripped so the pad's PageUp still counts; Shift+H or Ctrl+PageUp leave
    // the key alone.
    if ((stroke.event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    const int key = stroke.event.key();
    if (key == Qt::Key_H || key == Qt::Key_PageUp) {
        // Marked taken before the modal window opens, so listeners that check the flag leave it
        // alone.
        stroke.taken = true;
        open(&view);
    }
}

}  // namespace kite
