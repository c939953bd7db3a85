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
    void add(const QString& text);
    const std::deque<QString>& messages() const { return messages_; }
    // Every message, oldest at the top, a blank line between two.
    QString joined() const;

private:
    std::deque<QString> messages_;
};

}  // namespace kite
