// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The read-only window that shows the message history, scrolled to the
// newest message. Esc, H or its close box closes it.

#include <QDialog>

class QPlainTextEdit;

namespace kite {

class HistoryWindow : public QDialog {
public:
    HistoryWindow(const QString& text, double scale, QWidget* parent);

    QPlainTextEdit* textView() const { return text_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPlainTextEdit* text_;
};

}  // namespace kite
