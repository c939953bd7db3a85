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

QColor HistoryWindow::readTextColor()
{
    return QColor(128, 128, 128);
}

HistoryWindow::HistoryWindow(const std::deque<HistoryEntry>& history, double scale, QWidget* parent)
    : QDialog(parent),
      text_(new QPlainTextEdit(this))
{
    setWindowTitle(shownText(QStringLiteral("消息记录")));
    QFont font = this->font();
    if (font.pixelSize() > 0)
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * scale)));
    setFont(font);
    text_->setReadOnly(true);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextCursor cursor(text_->document());
    QTextCharFormat fresh;
    QTextCharFormat read;
    read.setForeground(readTextColor());
    for (std::size_t i = 0; i < history.size(); ++i) {
        if (i > 0)
            cursor.insertText("\n\n", fresh);
        cursor.insertText(shownText(QString::fromStdString(history[i].text)),
                          history[i].firstReading ? fresh : read);
    }
    // A screen reader reads the history from the focused text; the keys it
    // does not use itself (H closes the window) still reach the window.
    text_->setAccessibleName(shownText(QStringLiteral("消息记录")));
    text_->setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(static_cast<int>(std::lround(420 * scale)), static_cast<int>(std::lround(320 * scale)));
    text_->moveCursor(QTextCursor::End);
    text_->ensureCursorVisible();
}

void HistoryWindow::keyPressEvent(QKeyEvent* event)
{
    QScrollBar* bar = text_->verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_H: reject(); return;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); return;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); return;
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); return;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); return;
    default: QDialog::keyPressEvent(event);
    }
}

}  // namespace kite
