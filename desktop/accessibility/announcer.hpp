// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tells a screen reader a new text of the story, wherever its focus is. A
// screen reader speaks a notification that appears; it says nothing of a
// changed name or description with the desktop's accessibility bridge of
// this Qt, which sends the object instead of the new words.

#include <QString>
#include <QWidget>

namespace kite {

class Announcer : public QWidget {
public:
    explicit Announcer(QWidget* parent);

    // Shown again with the text as its name: a screen reader speaks it.
    void announce(const QString& text);
};

}  // namespace kite
