// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/message_history.hpp"

#include <QStringList>

namespace kite {

void MessageHistory::add(const QString& text, bool firstReading)
{
    // The game ends most messages with a line break; the history does not
    // need it.
    QString message = text;
    while (!message.isEmpty() && message.back().isSpace())
        message.chop(1);
    if (message.trimmed().isEmpty())
        return;
    messages_.push_back(message);
    firstReadings_.push_back(firstReading);
    if (messages_.size() > capacity) {
        messages_.pop_front();
        firstReadings_.pop_front();
    }
}

QString MessageHistory::joined() const
{
    QStringList all(messages_.begin(), messages_.end());
    return all.join("\n\n");
}

}  // namespace kite
