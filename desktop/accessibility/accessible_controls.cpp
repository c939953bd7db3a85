// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessibility/accessible_controls.hpp"

#include "desktop/accessibility/accessible_combo_box.hpp"
#include "desktop/accessibility/announcer.hpp"
#include "desktop/picture_widget.hpp"
#include "desktop/window_view.hpp"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

namespace kite {

namespace {

// A control of a game window. Its focus stays with Tab alone (a click must
// not take it, or Space would press the clicked control instead of moving
// the story on), so the focusable state is told here, not by the widget's
// focus policy.
class ControlAccessible : public QAccessibleWidget {
public:
    ControlAccessible(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}

    // A picture is a button while it can be clicked, and an image otherwise.
    QAccessible::Role role() const override
    {
        if (const auto* picture = dynamic_cast<const PictureWidget*>(widget()))
            return picture->clickable ? QAccessible::Button : QAccessible::Graphic;
        return QAccessibleWidget::role();
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (focusable())
            s.focusable = true;
        if (auto* option = qobject_cast<QRadioButton*>(widget())) {
            s.checkable = true;
            s.checked = option->isChecked();
        }
        return s;
    }

    // Only a description of its own: a tooltip repeats the name, and the
    // screen reader would say it twice.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        if (!focusable())
            return {};
        return {pressAction()};
    }

    void doAction(const QString& actionName) override
    {
        if (!widget()->isEnabled() || !actionNames().contains(actionName))
            return;
        // Pressed after the screen reader's call returns, as a mouse click
        // would be: a message box the press opens must not hold that call.
        QPointer<QWidget> target = widget();
        QMetaObject::invokeMethod(
            target,
            [target] {
                if (!target || !target->isEnabled() || !target->isVisible())
                    return;
                if (auto* button = qobject_cast<QAbstractButton*>(target.data()))
                    button->click();
                else if (auto* picture = dynamic_cast<PictureWidget*>(target.data());
                         picture && picture->onClick)
                    picture->onClick();
            },
            Qt::QueuedConnection);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    bool focusable() const
    {
        const auto* picture = dynamic_cast<const PictureWidget*>(widget());
        return !picture || picture->clickable;
    }
};

bool inGameWindow(const QWidget* widget)
{
    return dynamic_cast<const WindowView*>(widget->window()) != nullptr;
}

QAccessibleInterface* gameInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    if (dynamic_cast<WindowView*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (dynamic_cast<PictureWidget*>(widget))
        return new ControlAccessible(widget, QAccessible::Graphic);
    if (dynamic_cast<Announcer*>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        return namedComboBoxInterface(box);
    if (!inGameWindow(widget))
        return nullptr;
    if (qobject_cast<QRadioButton*>(widget))
        return new ControlAccessible(widget, QAccessible::RadioButton);
    if (qobject_cast<QPushButton*>(widget))
        return new ControlAccessible(widget, QAccessible::Button);
    return nullptr;
}

}  // namespace

void installAccessibleControls()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(gameInterface);
}

}  // namespace kite
