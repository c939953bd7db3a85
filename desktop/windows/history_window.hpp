// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only window that shows the message history, scrolled to the
// newest message: text the player met for the first time in full colour,
// text read before in grey. Esc, H or its close box closes it. It reads in
// the language shown, and again in another when that changes; for learners,
// each English message with its Chinese original under it.

#include "desktop/shown_words.hpp"
#include "play/play_session.hpp"

#include <QDialog>

#include <deque>

class QPlainTextEdit;

namespace kite {

class HistoryWindow : public SayingWindow<QDialog> {
public:
    HistoryWindow(const std::deque<HistoryEntry>& history, double scale, QWidget* parent);
    // The grey of text read before.
    static QColor readTextColor();

    QPlainTextEdit* textView() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void showHistory();

    std::deque<HistoryEntry> history_;
    QPlainTextEdit* text_;
};

}  // namespace kite
