// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessibility/accessible_names.hpp"

#include "desktop/text_script.hpp"

#include <QWidget>

namespace kite {

namespace {

// In the language shown: a screen reader says what the player reads.
QString shown(const std::string& text, const Phrase& words)
{
    // Windows line breaks become plain ones and the ends are trimmed, so a text of only spaces or
    // line breaks counts as empty and gives way to the description below.
    return shownWords(text, words).replace("\r\n", "\n").trimmed();
}

}  // namespace

QString accessibleName(const ControlView& control)
{
    const QString description = shown(control.description, control.words.description);
    switch (control.kind) {
    case ControlKind::Image:
    case ControlKind::PictureBox:
        // Whether the tooltip is used depends on its raw text being empty, not on its shown form,
        // so a tooltip that shows as empty still wins over the description.
        return control.tooltip.empty() ? description
                                       : shown(control.tooltip, control.words.tooltip);
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::TextBox: {
        const QString text = shown(control.text, control.words.text);
        return text.isEmpty() ? description : text;
    }
    // A timer has no name; it falls through to the empty result below, as would any kind not
    // listed here.
    case ControlKind::Timer: break;
    }
    return {};
}

QString accessibleWindowName(const WindowModel& window)
{
    const QString title = shownWords(window.title, window.titlePhrase);
    if (window.description.empty())
        return title;
    // The window's words go through shownWords directly, untrimmed, and title and description are
    // joined by a single space.
    return title + ' ' + shownWords(window.description, window.descriptionPhrase);
}

void updateAccessibleName(QWidget& widget, const ControlView& control)
{
    // Setting a new name sends assistive technology a name-changed event.
    if (const QString name = accessibleName(control); widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

}  // namespace kite
