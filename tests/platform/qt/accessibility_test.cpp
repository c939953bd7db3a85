// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the game's windows, read through Qt's
// accessibility interfaces: roles, names, focusable states and actions.

#include "tests/platform/qt/game_view_fixture.hpp"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace kite {
namespace {

class AccessibilityTest : public testing::GameViewFixture {
protected:
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void; callers assert the result themselves.
    QAccessibleInterface* accessible(const char* form, const char* control)
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget(form, control));
        EXPECT_NE(iface, nullptr) << form << " " << control;
        return iface;
    }
    static QStringList actions(QAccessibleInterface* iface)
    {
        QAccessibleActionInterface* a = iface->actionInterface();
        // An empty list when there is no action interface, so non-clickable widgets compare equal
        // to QStringList().
        return a ? a->actionNames() : QStringList();
    }
};

// Clickable pictures must be focusable buttons offering exactly the press action; the rest are
// non-focusable graphics with no actions.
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
        // An empty name in the table means its name is not checked.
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
    // The press goes through the accessibility layer only, not a mouse event.
    go->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // QTRY_COMPARE polls until the step advances or a timeout, so the click may be delivered later
    // than the call.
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
    // The continue button's description carries the panel's current text, and is checked after two
    // clicks to show it follows each new text.
    EXPECT_EQ(go->text(QAccessible::Description), shown);
    QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    ASSERT_NE(panel->toPlainText(), shown);
    EXPECT_EQ(go->text(QAccessible::Description), panel->toPlainText());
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
    // The model is changed directly and then synced, so the radio buttons' checked state must come
    // from the model, not from a click.
    main().Option1.value = false;
    main().Option2.value = true;
    view("Form4").sync();
    EXPECT_FALSE(yes->state().checked);
    EXPECT_TRUE(no->state().checked);
}

TEST_F(AccessibilityTest, EachWindowIsAFrameNamedAfterItsTitle)
{
    // Captures this to reach view(); each title is read while its window is current, since the
    // clicks move on from Form1 through Form2 to Form4.
    const auto windowName = [this](const char* form) {
        QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&view(form));
        EXPECT_EQ(window->role(), QAccessible::Window) << form;
        return window->text(QAccessible::Name);
    };
    const QString startup = windowName("Form1");
    names.answer("小明");
    QTest::mouseClick(widget<QPushButton>("Form1", "Command1"), Qt::LeftButton);
    const QString title = windowName("Form2");
    QTest::mouseClick(widget<QPushButton>("Form2", "Command1"), Qt::LeftButton);
    const QString mainWindow = windowName("Form4");
    EXPECT_EQ(startup, "作者的话");
    EXPECT_EQ(mainWindow, "纸鸢时光3.0");
    EXPECT_EQ(title, "纸鸢时光3.0");
}

}  // namespace
}  // namespace kite
