// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/windows/history_window.hpp"

#include "desktop/text_script.hpp"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QVBoxLayout>

#include <cmath>

namespace kite {

// The colour of entries read before; first readings keep the default colour.
QColor HistoryWindow::readTextColor()
{
    return QColor(128, 128, 128);
}

HistoryWindow::HistoryWindow(const std::deque<HistoryEntry>& history, double scale, QWidget* parent)
    : SayingWindow<QDialog>(parent),
      history_(history),
      text_(new QPlainTextEdit(this))
{
    QFont font = this->font();
    // Only a font sized in pixels is scaled: 12 at a scale of 1.5 becomes 18.
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    setFont(font);
    text_->setReadOnly(true);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Wraps at spaces, and inside a word when a run has none, so lines without spaces still fit
    // the width.
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // A screen reader reads the history from the focused text; the keys it
    // does not use itself (H closes the window) still reach the window.
    text_->setFocusPolicy(Qt::TabFocus);
    // The title, the accessible name and the history all follow the language shown.
    texts.add([this] {
        setWindowTitle(shownOwn(T("desktop.history.title", "消息记录")));
        text_->setAccessibleName(windowTitle());
        showHistory();
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(static_cast<int>(std::lround(420 * scale)), static_cast<int>(std::lround(320 * scale)));
    // The window opens at the newest message.
    text_->moveCursor(QTextCursor::End);
    text_->ensureCursorVisible();
}

void HistoryWindow::showHistory()
{
    // The place read stays where it was, in whichever language.
    QScrollBar* bar = text_->verticalScrollBar();
    // The place read is kept as a share of the scroll range, and the end stays the end. At 150 of
    // 300 the text comes back half way, at 200 of a new 400.
    const bool atEnd = bar->value() == bar->maximum();
    const double part = bar->maximum() > 0 ? double(bar->value()) / bar->maximum() : 1.0;
    text_->clear();
    QTextCursor cursor(text_->document());
    QTextCharFormat fresh;
    QTextCharFormat read;
    read.setForeground(readTextColor());
    for (std::size_t i = 0; i < history_.size(); ++i) {
        const HistoryEntry& entry = history_[i];
        // A blank line separates entries; it uses the plain format, so it never turns grey.
        if (i > 0)
            cursor.insertText("\n\n", fresh);
        // An entry seen again is grey. The original under it keeps that colour in the smaller font
        // originalFont gives.
        const QTextCharFormat& format = entry.firstReading ? fresh : read;
        cursor.insertText(shownMessage(entry.text, entry.words), format);
        if (const QString original = originalUnder(entry.text, entry.words); !original.isEmpty()) {
            QTextCharFormat smaller = format;
            smaller.setFont(originalFont(font()));
            cursor.insertText("\n", format);
            cursor.insertText(original, smaller);
        }
    }
    bar->setValue(atEnd ? bar->maximum() : static_cast<int>(std::lround(part * bar->maximum())));
}

void HistoryWindow::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = text_->verticalScrollBar();
    switch (event->key()) {
    // H closes the window. The page and arrow keys move its scroll bar directly, by a page or by a
    // line.
    case Qt::Key_H: reject(); return;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    // Other keys go to QDialog, which closes the window on Escape.
    default: QDialog::keyPressEvent(event);
    }
}

}  // namespace kite
