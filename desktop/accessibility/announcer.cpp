// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessibility/announcer.hpp"

namespace kite {

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    // Nothing to see or to click: it exists for the accessibility tree.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    hide();
}

void Announcer::announce(const QString& text)
{
    if (text.isEmpty())
        return;
    hide();
    setAccessibleName(text);
    show();
    lower();
}

}  // namespace kite
