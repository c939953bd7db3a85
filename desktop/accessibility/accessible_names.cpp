// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessibility/accessible_names.hpp"

#include "desktop/text_script.hpp"

#include <QWidget>

namespace kite {

namespace {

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
    case ControlKind::Timer: break;
    }
    return {};
}

QString accessibleWindowName(const WindowModel& window)
{
    const QString title = shownText(window.title);
    if (window.description.empty())
        return title;
    return title + ' ' + shownText(window.description);
}

void updateAccessibleName(QWidget& widget, const ControlView& control)
{
    // Setting a new name sends assistive technology a name-changed event.
    if (const QString name = shownText(accessibleName(control)); widget.accessibleName() != name)
        widget.setAccessibleName(name);
}

}  // namespace kite
