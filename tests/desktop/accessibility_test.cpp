// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the game's windows, read through Qt's
// accessibility interfaces: roles, names, focusable states and actions.

#include "desktop/windows/settings_window.hpp"
#include "tests/desktop/game_view_fixture.hpp"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kite {
namespace {

class AccessibilityTest : public testing::GameViewFixture {
protected:
    QAccessibleInterface* accessible(const char* form, const char* control)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget(form, control));
        EXPECT_NE(iface, nullptr) << form << " " << control;
        return iface;
    }
    static QStringList actions(QAccessibleInterface* iface)
    {
        QAccessibleActionInterface* a = iface->actionInterface();
        return a ? a->actionNames() : QStringList();
    }
    // The shown notification of a window, if any, found as a screen reader
    // finds it: by walking the window's accessible children.
    static QAccessibleInterface* shownNotification(QAccessibleInterface* node)
    {
        if (!node)
            return nullptr;
        if (node->role() == QAccessible::Notification && !node->state().invisible)
            return node;
        for (int i = 0; i < node->childCount(); ++i)
            if (QAccessibleInterface* found = shownNotification(node->child(i)))
                return found;
        return nullptr;
    }
    QString announced(const char* form)
    {
        QAccessibleInterface* told =
            shownNotification(QAccessible::queryAccessibleInterface(&view(form)));
        return told ? told->text(QAccessible::Name) : QString();
    }
};

TEST_F(AccessibilityTest, ClickablePicturesAreButtonsTheOthersImages)
{
    toMainWindow();
    struct Case {
        const char* control;
        QString name;
        bool clickable;
    };
    const std::vector<Case> cases = {
        {"Image1", "挂历", true}, {"Image2", "书籍资料", true},   {"Image3", "记事本", true},
        {"Image4", "电话", true}, {"Image5", "写字台抽屉", true}, {"Image6", "单人床", true},
        {"Image7", "挂像", true}, {"Image24", "退出", true},      {"Image25", {}, true},
        {"Image29", {}, true},    {"Image8", {}, false},          {"Image19", {}, false},
        {"Picture1", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* iface = accessible("Form4", c.control);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), c.clickable ? QAccessible::Button : QAccessible::Graphic);
        EXPECT_EQ(iface->state().focusable, c.clickable);
        EXPECT_EQ(actions(iface), c.clickable
                                      ? QStringList{QAccessibleActionInterface::pressAction()}
                                      : QStringList());
        if (!c.name.isEmpty()) {
            EXPECT_EQ(iface->text(QAccessible::Name), c.name);
        }
        // The tooltip names the picture; it must not come again as its description.
        EXPECT_TRUE(iface->text(QAccessible::Description).isEmpty());
    }
}

TEST_F(AccessibilityTest, PressingThroughTheScreenReaderIsAClick)
{
    toMainWindow();
    QAccessibleInterface* go = accessible("Form4", "Command17");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->role(), QAccessible::Button);
    EXPECT_TRUE(go->state().focusable);
    // Focus still comes with Tab only: a click leaves no control focused.
    EXPECT_EQ(widget("Form4", "Command17")->focusPolicy(), Qt::NoFocus);
    go->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(main().state.step, 1);
}

TEST_F(AccessibilityTest, TheNewTextIsToldOnContinue)
{
    toMainWindow();
    auto* panel = widget<QPlainTextEdit>("Form4", "Text1");
    QAccessibleInterface* go = accessible("Form4", "Command17");
    ASSERT_NE(go, nullptr);
    QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    const QString shown = panel->toPlainText();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(go->text(QAccessible::Description), shown);
    EXPECT_EQ(announced("Form4"), shown) << "a notification speaks it wherever the focus is";
    QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    ASSERT_NE(panel->toPlainText(), shown);
    EXPECT_EQ(go->text(QAccessible::Description), panel->toPlainText());
    EXPECT_EQ(announced("Form4"), panel->toPlainText());
}

TEST_F(AccessibilityTest, TheAnswersAreRadioButtonsThatFollowTheModel)
{
    toMainWindow();
    QAccessibleInterface* yes = accessible("Form4", "Option1");
    QAccessibleInterface* no = accessible("Form4", "Option2");
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(yes->role(), QAccessible::RadioButton);
    EXPECT_EQ(no->role(), QAccessible::RadioButton);
    EXPECT_TRUE(yes->state().checkable);
    main().Option1.value = false;
    main().Option2.value = true;
    view("Form4").sync();
    EXPECT_FALSE(yes->state().checked);
    EXPECT_TRUE(no->state().checked);
}

TEST_F(AccessibilityTest, EachWindowIsAFrameNamedAfterItsTitle)
{
    const auto windowName = [this](const char* form) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&view(form));
        EXPECT_EQ(window->role(), QAccessible::Window) << form;
        return window->text(QAccessible::Name);
    };
    const QString startup = windowName("Form1");
    names.answer("小明");
    QTest::mouseClick(widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);
    const QString title = windowName("Form2");
    const QString titleBar = view("Form2").windowTitle();
    QTest::mouseClick(widget<QPushButton>("Form2", "Command1"), Qt::LeftButton);
    const QString mainWindow = windowName("Form4");
    EXPECT_EQ(startup, "作者的话");
    // The title and main windows' title bars say the same; their names
    // tell them apart.
    EXPECT_EQ(titleBar, "纸鸢时光3.0");
    EXPECT_EQ(view("Form4").windowTitle(), titleBar);
    EXPECT_EQ(title, "纸鸢时光3.0 标题画面");
    EXPECT_EQ(mainWindow, "纸鸢时光3.0 游戏画面");
}

// Reached with Tab, focusable for a screen reader, and never focused by a
// window coming up by itself.
TEST_F(AccessibilityTest, TheTextsToReadAreReachedWithTab)
{
    const auto reach = [this](const char* form) {
        SCOPED_TRACE(form);
        WindowView& window = view(form);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QCoreApplication::processEvents();  // the activation is over
        EXPECT_EQ(window.focusWidget(), nullptr) << "nothing takes the focus by itself";
        auto* text = widget<QPlainTextEdit>(form, "Text1");
        ASSERT_NE(text, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(text);
        ASSERT_NE(iface, nullptr);
        EXPECT_TRUE(iface->state().focusable);
        EXPECT_FALSE(iface->text(QAccessible::Name).isEmpty());
        const std::vector<QWidget*> order = window.focusOrder();
        ASSERT_NE(std::find(order.begin(), order.end(), text), order.end());
        QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), order.front()) << "Tab starts at the first control";
        for (std::size_t i = 0; i < order.size() && window.focusWidget() != text; ++i)
            QTest::keyClick(window.windowHandle(), Qt::Key_Tab);
        EXPECT_EQ(window.focusWidget(), text);
        EXPECT_TRUE(text->hasFocus());
        EXPECT_TRUE(iface->state().focused);
        QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
        EXPECT_EQ(window.focusWidget(), nullptr);
    };
    reach("Form1");  // the author's letter
    names.answer("小明");
    QTest::mouseClick(widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);
    reach("Form2");  // the story
    QTest::mouseClick(widget<QPushButton>("Form2", "Command1"), Qt::LeftButton);
    reach("Form4");  // the message panel
}

// The panel, focused, is no reason for the keys of play to change: a
// read-only text would page down on Space and scroll on the arrows.
TEST_F(AccessibilityTest, TheKeysOfPlayKeepTheirMeaningOnTheFocusedPanel)
{
    toMainWindow();
    WindowView& window = view("Form4");
    QPlainTextEdit* panel = window.messagePanel();
    ASSERT_NE(panel, nullptr);
    const auto press = [&](Qt::Key key) { QTest::keyClick(window.windowHandle(), key); };

    // A click on the panel leaves it unfocused, as before.
    QTest::mouseClick(panel->viewport(), Qt::LeftButton);
    EXPECT_EQ(window.focusWidget(), nullptr);

    const std::vector<QWidget*> order = window.focusOrder();
    const auto at = std::find(order.begin(), order.end(), panel);
    ASSERT_NE(at, order.end());
    QWidget* after = std::next(at) == order.end() ? order.front() : *std::next(at);
    while (window.focusWidget() != panel && window.focusWidget() != order.back())
        press(Qt::Key_Tab);
    ASSERT_EQ(window.focusWidget(), panel);

    // Space, as on 继续: the story moves on to the opening question.
    press(Qt::Key_Space);
    EXPECT_EQ(main().state.step, 1);
    EXPECT_EQ(window.focusWidget(), panel);
    EXPECT_EQ(announced("Form4"), panel->toPlainText()) << "the new text is spoken there too";

    // The arrows up and down have nothing else to do: the story stays put.
    press(Qt::Key_Down);
    press(Qt::Key_Up);
    EXPECT_EQ(main().state.step, 1);

    // Enter, as anywhere in the window.
    auto* yes = widget<QRadioButton>("Form4", "Option1");
    QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
    ASSERT_TRUE(main().Option1.value);
    EXPECT_EQ(window.focusWidget(), panel) << "the click left the focus where it was";
    press(Qt::Key_Return);
    EXPECT_GT(main().state.step, 1);

    // Right and Left move the focus along, as on 继续.
    press(Qt::Key_Right);
    EXPECT_EQ(window.focusWidget(), after);
    press(Qt::Key_Left);
    EXPECT_EQ(window.focusWidget(), panel);

    // PageUp opens the history rather than scrolling.
    bool opened = false;
    QTimer::singleShot(0, [&] {
        QWidget* history = QApplication::activeModalWidget();
        opened = history != nullptr;
        if (history)
            QTest::keyClick(history, Qt::Key_Escape);
    });
    press(Qt::Key_PageUp);
    EXPECT_TRUE(opened);

    // Esc takes the focus away, as from any control.
    if (window.focusWidget() == panel) {
        press(Qt::Key_Escape);
        EXPECT_EQ(window.focusWidget(), nullptr);
    }
}

TEST(AccessibleComboBoxTest, NamedByItsNameWithTheChosenEntryAsItsValue)
{
    SettingsWindow window(Settings{}, SettingsWindow::Facts{});
    for (const QString& name : {QStringLiteral("窗口缩放"), QStringLiteral("文字")}) {
        SCOPED_TRACE(name.toStdString());
        QComboBox* box = nullptr;
        for (auto* b : window.findChildren<QComboBox*>())
            if (b->accessibleName() == name)
                box = b;
        ASSERT_NE(box, nullptr);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::ComboBox);
        EXPECT_EQ(iface->text(QAccessible::Name), name);
        EXPECT_EQ(iface->text(QAccessible::Value), box->currentText());
        const QString before = box->currentText();
        box->setCurrentIndex((box->currentIndex() + 1) % box->count());
        ASSERT_NE(box->currentText(), before);
        EXPECT_EQ(iface->text(QAccessible::Value), box->currentText());
        EXPECT_EQ(iface->text(QAccessible::Name), name);
        // Readers that find no entry in the name read it in the description.
        EXPECT_EQ(iface->text(QAccessible::Description), box->currentText());

        // The entries, in the list they drop down in.
        ASSERT_EQ(iface->childCount(), 1);
        QAccessibleInterface* list = iface->child(0);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->object(), box->view());
        EXPECT_EQ(iface->indexOfChild(list), 0);
        // The chosen entry is the list's selected one: readers on the
        // accessibility bus find the value there.
        ASSERT_NE(list->tableInterface(), nullptr);
        const QList<QAccessibleInterface*> selected = list->tableInterface()->selectedCells();
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected.front()->text(QAccessible::Name), box->currentText());

        QAccessibleActionInterface* actions = iface->actionInterface();
        ASSERT_NE(actions, nullptr);
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::showMenuAction()));
        window.show();
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_TRUE(box->view()->isVisible());
        actions->doAction(QAccessibleActionInterface::showMenuAction());
        EXPECT_FALSE(box->view()->isVisible());
    }
}

}  // namespace
}  // namespace kite
