/*
 * Works out the name a screen reader announces for a game control from its view. Pictures use
 * their tooltip, and buttons, options, frames, labels and text boxes use their text; each falls
 * back to the description when that is empty. Timers get no name. updateAccessibleName sets the
 * name on a widget only when it differs from the current one.
 */
#include "platform/qt/accessible_names.hpp"

#include <QWidget>

namespace kite {

namespace {

// Decodes the control's UTF-8 bytes, turns CRLF line ends into plain newlines, and trims
// surrounding white space. Text made only of white space therefore counts as empty.
QString shown(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
        .replace("\r\n", "\n")
        .trimmed();
}

}  // namespace

QString accessibleName(const ControlView& control)
{
    const QString description = QString::fromStdString(control.description);
    switch (control.kind) {
    case ControlKind::Image:
    case ControlKind::PictureBox:
        return control.tooltip.empty() ? description : shown(control.tooltip);
    case ControlKind::Button:
    case ControlKind::Option:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::TextBox: {
        const QString text = shown(control.text);
        return text.isEmpty() ? description : text;
    }
    // Timers are never shown, so they fall through to an empty name.
    case ControlKind::Timer: break;
    }
    return {};
}

void updateAccessibleName(QWidget& widget, const ControlView& control)
{
    // Setting a new name sends assistive technology a name-changed event.
    if (const QString name = accessibleName(control); widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

}  // namespace kite
