// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping back and forward with the keys in the main window, the setting
// that turns it off, and what a step may not be taken back over.

#include "tests/desktop/game_view_fixture.hpp"

#include "play/step_history.hpp"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTimer>

namespace kite {
namespace {

class StepKeysTest : public testing::GameViewFixture {
protected:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view("Form4").windowHandle(), key, modifiers);
    }
    void pressContinue()
    {
        QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    }
    void allowSteps(bool on)
    {
        settings.edit([on](Settings& s) { s.stepBack = on; });
    }
    QString panel() { return view("Form4").messagePanel()->toPlainText(); }

    StepHistory& steps = game.session().steps();
};

TEST_F(StepKeysTest, EachKeyStepsBackOrForwardOverAPressOfContinue)
{
    struct Keys {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool back;
    };
    const Keys keys[] = {
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, true},
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, true},
        {"Ctrl+Y", Qt::Key_Y, Qt::ControlModifier, false},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, false},
    };
    toMainWindow();
    const QString first = panel();
    pressContinue();  // the opening question
    const QString question = panel();
    ASSERT_NE(question, first);
    for (const Keys& k : keys) {
        // Back keys start at the question, forward keys one step before it.
        if (!k.back)
            press(Qt::Key_Backspace);
        ASSERT_EQ(main().state.step, k.back ? 1 : 0) << k.name;
        press(k.key, k.modifiers);
        EXPECT_EQ(main().state.step, k.back ? 0 : 1) << k.name;
        // The panel on the screen shows the step, not only the model.
        EXPECT_EQ(panel(), k.back ? first : question) << k.name;
        if (k.back)
            press(Qt::Key_Y, Qt::ControlModifier);
    }
}

TEST_F(StepKeysTest, TheSettingTurnsTheKeysOffAndOnAgain)
{
    allowSteps(false);
    toMainWindow();
    pressContinue();
    press(Qt::Key_Backspace);
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(main().state.step, 1);
    allowSteps(true);
    press(Qt::Key_Backspace);
    EXPECT_EQ(main().state.step, 0);
}

TEST_F(StepKeysTest, NoStepBackOverAMessageBoxOrIntoAnotherWindow)
{
    toMainWindow();
    press(Qt::Key_Backspace);  // the main window has just come: nothing before it
    EXPECT_EQ(main().state.step, 0);
    pressContinue();
    ASSERT_EQ(steps.backSteps(), 1u);
    game.app().show("Form1");
    EXPECT_EQ(steps.backSteps(), 0u) << "a step back crossed a change of window";
    game.app().close(*game.app().find("Form1"));
    game.host.syncAll();

    view("Form4").activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view("Form4")));
    pressContinue();
    ASSERT_EQ(steps.backSteps(), 1u);
    const int step = main().state.step;
    QTimer::singleShot(0, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    game.host.messageBox("存档已经损坏");
    press(Qt::Key_Backspace);
    EXPECT_EQ(main().state.step, step);
    EXPECT_EQ(steps.backSteps(), 0u);
}

}  // namespace
}  // namespace kite
