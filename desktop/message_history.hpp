// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the message panel has said, oldest first, for the player who read too
// fast: the last 300 texts.

#include <QString>

#include <cstddef>
#include <deque>

namespace kite {

class MessageHistory {
public:
    static constexpr std::size_t capacity = 300;

    // Keeps a new text of the panel; an empty panel is not a message.
    // `firstReading`: the player had never seen this text before.
    void add(const QString& text, bool firstReading = false);
    const std::deque<QString>& messages() const { return messages_; }
    bool firstReading(std::size_t message) const { return firstReadings_[message]; }
    // Every message, oldest at the top, a blank line between two.
    QString joined() const;

private:
    std::deque<QString> messages_;
    std::deque<bool> firstReadings_;  // beside each message
};

}  // namespace kite
