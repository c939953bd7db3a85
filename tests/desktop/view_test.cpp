// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt view under the offscreen platform: clicks reach the game, widgets
// mirror the model, every window can be grabbed to a picture.

#include "tests/desktop/game_view_fixture.hpp"
#include "tests/desktop/ticker_window.hpp"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QIcon>
#include <QInputDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kite {
namespace {

// Adds a click helper to the fixture's lookups of views and widgets by form and control name.
class ViewTest : public testing::GameViewFixture {
protected:
    // A failed ASSERT_NE returns only from this helper, so the calling test goes on to its next
    // check.
    void clickButton(const char* form, const char* control)
    {
        auto* button = widget<QPushButton>(form, control);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
};

TEST_F(ViewTest, ClickOnAWidgetReachesTheGame)
{
    ASSERT_NE(game.host.viewFor("Form1"), nullptr);
    EXPECT_EQ(view("Form1").windowTitle(), "作者的话");
    EXPECT_EQ(view("Form1").size(), QSize(413, 241));
    // The click closes Form1 in the model (find returns nullptr) and opens Form2 with a view of
    // its own.
    clickButton("Form1", "Command1");
    EXPECT_EQ(game.app().find("Form1"), nullptr);
    ASSERT_NE(game.host.viewFor("Form2"), nullptr);
    EXPECT_EQ(view("Form2").windowTitle(), "纸鸢时光3.0");
}

// Widgets take their text, geometry and enabled state from the model. Model changes made directly
// reach them only through syncAll.
TEST_F(ViewTest, WidgetsMirrorTheModel)
{
    toMainWindow();
    EXPECT_EQ(view("Form4").size(), QSize(596, 365));
    auto* next = widget<QPushButton>("Form4", "Command17");
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->text(), "继续");
    EXPECT_EQ(next->geometry(), QRect(336, 328, 73, 25));
    EXPECT_TRUE(next->isEnabled());
    // Command1 starts disabled, while Continue is enabled.
    EXPECT_FALSE(widget<QPushButton>("Form4", "Command1")->isEnabled());

    QTest::mouseClick(next, Qt::LeftButton);  // step 1 enables the options
    auto* yes = widget<QRadioButton>("Form4", "Option1");
    EXPECT_TRUE(yes->isEnabled());
    // After step 1, Text1 holds exactly two newline characters and cannot be edited by the user.
    EXPECT_EQ(widget<QPlainTextEdit>("Form4", "Text1")->toPlainText().count('\n'), 2);
    EXPECT_TRUE(widget<QPlainTextEdit>("Form4", "Text1")->isReadOnly());

    MainWindow::show(main().Image23);
    main().Command2.text = "去商店";
    // The two model changes above stay invisible to Qt until this sync.
    game.host.syncAll();
    EXPECT_FALSE(view("Form4").widgetFor(main().Image23)->isHidden());
    EXPECT_EQ(widget<QPushButton>("Form4", "Command2")->text(), "去商店");
    // The portrait is stacked above the room objects.
    QWidget* room = view("Form4").widgetFor(main().Picture1);
    // The point is in the room widget's own coordinates; childAt returns the topmost child there,
    // which must be the portrait and not a room object beneath it.
    EXPECT_EQ(room->childAt(233 - 8, 120 - 9), view("Form4").widgetFor(main().Image23));
}

TEST_F(ViewTest, EnterPressesContinue)
{
    toMainWindow();
    view("Form4").activateWindow();
    // The key reaches the window only once it is active, so the test waits for activation before
    // pressing Return.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view("Form4")));
    QTest::keyClick(&view("Form4"), Qt::Key_Return);
    EXPECT_EQ(main().state.step, 1);
}

TEST_F(ViewTest, OptionsFollowTheModelNotQt)
{
    toMainWindow();
    QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    auto* yes = widget<QRadioButton>("Form4", "Option1");
    auto* no = widget<QRadioButton>("Form4", "Option2");
    // Clicks land 6 pixels in from the left edge, at half height, so they hit each button whatever
    // its width.
    QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
    EXPECT_TRUE(main().Option1.value);
    QTest::mouseClick(no, Qt::LeftButton, {}, QPoint(6, no->height() / 2));
    EXPECT_FALSE(main().Option1.value);
    EXPECT_TRUE(main().Option2.value);
    // The checked marks are read back after both clicks and must match the model's values.
    EXPECT_FALSE(yes->isChecked());
    EXPECT_TRUE(no->isChecked());
}

// Closing the only open window ends the game.
TEST_F(ViewTest, ClosingTheLastWindowEndsTheGame)
{
    view("Form1").close();
    EXPECT_TRUE(game.app().ended());
}

TEST_F(ViewTest, EveryWindowCanBeGrabbed)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto grab = [&](const char* form, QSize size) {
        const QPixmap picture = view(form).grab();
        // Dividing by devicePixelRatio gives the logical size, so high-DPI screens do not change
        // the expected numbers.
        EXPECT_EQ(picture.size() / picture.devicePixelRatio(), size) << form;
        EXPECT_TRUE(picture.save(folder.filePath(QString(form) + ".png"))) << form;
    };
    grab("Form1", QSize(413, 241));
    // Form2 and Form3 are each grabbed while open; the fixture's toMainWindow then reaches Form4.
    clickButton("Form1", "Command1");
    grab("Form2", QSize(476, 251));
    clickButton("Form2", "Command3");
    grab("Form3", QSize(409, 254));
    clickButton("Form3", "Command6");
    clickButton("Form2", "Command2");
    toMainWindow();
    grab("Form4", QSize(596, 365));
    // One file per grab, named after its form, gives four PNG files.
    EXPECT_EQ(QDir(folder.path()).entryList({"*.png"}).size(), 4);
}

// The real name box: the title window must show "请等待..." while it is open.
TEST(NameBoxTest, TitleShowsPleaseWaitWhileTheRealBoxAsks)
{
    ScriptedRandom random;
    RecordingMedia media;
    // No input box service is given, so the real Qt name box is used.
    QtGame game(gameDesign(), QtGame::Services{&random, nullptr, &media});
    game.start();
    game.app().click(*game.app().find("Form1"), *game.app().find("Form1")->find("Command1"));
    game.host.syncAll();
    QString seenCaption;
    // The click below blocks in the dialog's modal loop; this zero-delay timer runs inside that
    // loop, reads Form2's caption while the box is open, then types a name and accepts. A failed
    // ASSERT_NE leaves only the lambda.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), "输入姓名");
        if (WindowView* title = game.host.viewFor("Form2"))
            seenCaption =
                qobject_cast<QPushButton*>(title->widgetFor(*title->form().find("Command1")))
                    ->text();
        dialog->setTextValue("王小 二");
        dialog->accept();
    });
    auto* start = qobject_cast<QPushButton*>(
        game.host.viewFor("Form2")->widgetFor(*game.app().find("Form2")->find("Command1")));
    // Returns only after the lambda has accepted the dialog.
    QTest::mouseClick(start, Qt::LeftButton);
    EXPECT_EQ(seenCaption, "请等待...");
    auto* main = dynamic_cast<MainWindow*>(game.app().find("Form4"));
    ASSERT_NE(main, nullptr);
    // The name arrives exactly as typed, inner space included, and Form2's view is gone.
    EXPECT_EQ(main->state.playerName, "王小 二");
    EXPECT_EQ(game.host.viewFor("Form2"), nullptr);
}

// The program's icon is read after the first frame, not before it, and every
// window has it, the open ones as well as the ones that follow.
TEST(ProgramIconTest, EveryWindowHasTheIconOnceTheFirstFrameIsOnScreen)
{
    // Clears the application icon so that one set earlier in the process cannot satisfy the first
    // check.
    QApplication::setWindowIcon(QIcon());
    ScriptedRandom random;
    ScriptedInputBox names;
    RecordingMedia media;
    QtGame game(gameDesign(), QtGame::Services{&random, &names, &media});
    game.start();
    EXPECT_TRUE(QApplication::windowIcon().isNull()) << "read before the first frame";
    WindowView* first = game.host.viewFor("Form1");
    ASSERT_NE(first, nullptr);
    // qWaitFor spins the event loop until the icon appears or its timeout ends.
    ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }));
    EXPECT_FALSE(first->windowIcon().availableSizes().isEmpty());

    game.app().click(*game.app().find("Form1"), *game.app().find("Form1")->find("Command1"));
    game.host.syncAll();
    WindowView* title = game.host.viewFor("Form2");
    ASSERT_NE(title, nullptr);
    // A window opened after the icon was read gets it too, in a 32×32 size.
    EXPECT_TRUE(title->windowIcon().availableSizes().contains(QSize(32, 32)));
}

// A click that opens a message box while a timer runs, as a failing music
// command pressed during a study week would.
TEST(ModalBoxTest, TimersHoldTheirTicksWhileABoxIsOpen)
{
    testing::TickerGame game;
    testing::TickerForm& form = game.form();
    // -1 shows that the click handler never ran.
    int ticksWhileBoxOpen = -1;
    // messageBox returns only when the box is closed, so the difference counts the ticks that ran
    // while it was open.
    form.onClick = [&] {
        const int before = form.ticks;
        game.host.messageBox("无法执行媒体命令");
        ticksWhileBoxOpen = form.ticks - before;
    };
    // Waits for a first tick, so the timer is known to be running before the box opens.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ticks > 0; }));
    // Close the box once many periods of the timer have passed with it open;
    // a busy machine may open it late, so the closer waits for it.
    QTimer closer;
    QElapsedTimer openFor;
    // Polls every 10 ms inside the box's modal loop. The first poll that finds the box starts the
    // stopwatch, and a poll at least 300 ms later closes it.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            return;
        if (!openFor.isValid())
            openFor.start();
        else if (openFor.elapsed() >= 300)
            box->close();
    });
    closer.start(10);
    auto* button = qobject_cast<QPushButton*>(game.host.viewFor("Ticker")->widgetFor(form.music));
    QTest::mouseClick(button, Qt::LeftButton);
    closer.stop();
    // Zero means the ticks were held back while the box was open, not lost: the wait below needs
    // the timer still to be running.
    EXPECT_EQ(ticksWhileBoxOpen, 0);  // no game tick ran inside the box
    const int after = form.ticks;
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ticks > after; }))
        << "the timer goes on afterwards";
}

}  // namespace
}  // namespace kite

int main(int argc, char** argv)
{
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before that.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    kite::setUpApplication(application);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
