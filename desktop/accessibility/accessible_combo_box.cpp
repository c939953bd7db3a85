// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/accessibility/accessible_combo_box.hpp"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>

namespace kite {

namespace {

class NamedComboBoxAccessible : public QAccessibleWidget {
public:
    explicit NamedComboBoxAccessible(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox)
    {
        // Over the accessibility bus the value is not told: a reader finds
        // the chosen entry as the selected one among the list's, as in the
        // list when it is open.
        selectChosenEntry(box);
        QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
            selectChosenEntry(box);
            QAccessibleEvent described(box, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&described);
        });
    }

    // The chosen entry is the value, and the description too when the list
    // has none of its own: a screen reader that finds no entry in a list's
    // name reads it there, and says it again when it changes.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return chosen();
        if (t == QAccessible::Description) {
            const QString own = comboBox()->accessibleDescription();
            return own.isEmpty() ? chosen() : own;
        }
        return QAccessibleWidget::text(t);
    }

    // The list the entries drop down in, as Qt's own interface gives it, so
    // a reader can go over the entries; and the edit line of a list that
    // can be typed in.
    int childCount() const override { return comboBox()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override
    {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(comboBox()->view());
        if (index == 1 && comboBox()->isEditable())
            return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child)
            return -1;
        if (child->object() == comboBox()->view())
            return 0;
        if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
            return 1;
        return -1;
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        if (comboBox()->isEditable() && comboBox()->lineEdit()->rect().contains(
                                            comboBox()->lineEdit()->mapFromGlobal(QPoint(x, y))))
            return child(1);
        return nullptr;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    void doAction(const QString& actionName) override
    {
        if (actionName != showMenuAction() && actionName != pressAction())
            return;
        if (comboBox()->view()->isVisible())
            comboBox()->hidePopup();
        else
            comboBox()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QComboBox* comboBox() const { return static_cast<QComboBox*>(widget()); }

    QString chosen() const
    {
        return comboBox()->isEditable() ? comboBox()->lineEdit()->text()
                                        : comboBox()->currentText();
    }

    static void selectChosenEntry(QComboBox* box)
    {
        QItemSelectionModel* selection = box->view()->selectionModel();
        if (!selection)
            return;
        const QModelIndex chosen =
            box->model()->index(box->currentIndex(), box->modelColumn(), box->rootModelIndex());
        if (chosen.isValid())
            selection->select(chosen, QItemSelectionModel::ClearAndSelect);
        else
            selection->clearSelection();
    }
};

}  // namespace

QAccessibleInterface* namedComboBoxInterface(QComboBox* box)
{
    if (!box || box->accessibleName().isEmpty())
        return nullptr;
    return new NamedComboBoxAccessible(box);
}

}  // namespace kite
