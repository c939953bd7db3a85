// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard and at one's own pace: Space, Tab and Esc; skip
// while Ctrl is held; auto-advance; the history of the message panel.

#include "tests/desktop/game_view_fixture.hpp"
#include "tests/desktop/ticker_window.hpp"

#include "desktop/focus_ring.hpp"
#include "desktop/windows/history_window.hpp"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>

namespace kite {
namespace {

class PaceTest : public testing::GameViewFixture {
protected:
    // Keys go to the window as the system delivers them: to the focused
    // control first.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view("Form4").windowHandle(), key, modifiers);
    }
    QWidget* focused() { return view("Form4").focusWidget(); }
    // The ring drawn around the focused control.
    FocusRing* ring()
    {
        for (QWidget* w : view("Form4").findChildren<QWidget*>())
            if (auto* ring = dynamic_cast<FocusRing*>(w))
                return ring;
        return nullptr;
    }
    // The opening question answered 是: the tutorial runs.
    void intoTheTutorial()
    {
        QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
        answerYes();
        QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    }
    void answerYes()
    {
        auto* yes = widget<QRadioButton>("Form4", "Option1");
        QTest::mouseClick(yes, Qt::LeftButton, {}, QPoint(6, yes->height() / 2));
        ASSERT_TRUE(main().Option1.value);
    }
    bool skipping() { return game.session().pace().skipping; }
    void holdCtrlUntilSkipStops()
    {
        QTest::keyPress(view("Form4").windowHandle(), Qt::Key_Control);
        EXPECT_TRUE(comfort().play.skipHeld() || skipping());
        // Held its moment, Ctrl skips; skipping stops by itself.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !comfort().play.skipHeld(); }, 20000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !skipping(); }, 20000));
        QTest::keyRelease(view("Form4").windowHandle(), Qt::Key_Control);
    }
    QString panel() { return view("Form4").messagePanel()->toPlainText(); }
    QStringList history()
    {
        QStringList texts;
        for (const HistoryEntry& entry : game.session().history())
            texts << QString::fromStdString(entry.text);
        return texts;
    }
};

TEST_F(PaceTest, SpacePressesContinueUnlessTabPutTheFocusOnAnotherControl)
{
    toMainWindow();
    EXPECT_EQ(focused(), nullptr);  // no control takes the focus by itself
    press(Qt::Key_Space);
    EXPECT_EQ(main().state.step, 1);  // the opening question

    // Tab goes over the enabled controls in reading order and around.
    const std::vector<QWidget*> order = view("Form4").focusOrder();
    ASSERT_GE(order.size(), 2u);
    for (std::size_t i = 1; i < order.size(); ++i) {
        const QPoint a = order[i - 1]->mapTo(&view("Form4"), QPoint(0, 0));
        const QPoint b = order[i]->mapTo(&view("Form4"), QPoint(0, 0));
        EXPECT_TRUE(a.y() < b.y() || (a.y() == b.y() && a.x() < b.x()));
    }
    for (QWidget* w : order)
        EXPECT_TRUE(w->isEnabled() && w->isVisible());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), order.front());
    ASSERT_NE(ring(), nullptr);
    EXPECT_TRUE(ring()->isVisible());
    press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), order.back());
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), order.front());

    // Space on the focused 否 chooses it, and the story stays put.
    QWidget* no = widget("Form4", "Option2");
    while (focused() != no && focused() != order.back())
        press(Qt::Key_Tab);
    ASSERT_EQ(focused(), no);
    press(Qt::Key_Space);
    EXPECT_TRUE(main().Option2.value);
    EXPECT_EQ(main().state.step, 1);
    // Enter always presses 继续.
    press(Qt::Key_Return);
    EXPECT_GT(main().state.step, 1);
    // Esc takes the focus away; Space is 继续 again.
    if (focused() == nullptr) {
        press(Qt::Key_Tab);
        ASSERT_NE(focused(), nullptr);
    }
    press(Qt::Key_Escape);
    EXPECT_EQ(focused(), nullptr);
    EXPECT_FALSE(ring()->isVisible());
}

TEST_F(PaceTest, TabNeverStopsOnAnObjectOfTheRoomUnderTheSchoolsPicture)
{
    settings.edit([](Settings& s) { s.skipUnread = true; });
    toMainWindow();
    intoTheTutorial();
    holdCtrlUntilSkipStops();
    ASSERT_EQ(main().Text1.text, "(现在干什么呢?)") << "the hero is in his room";
    const auto inOrder = [&](Control& object) {
        const std::vector<QWidget*> order = view("Form4").focusOrder();
        return std::find(order.begin(), order.end(), view("Form4").widgetFor(object)) !=
               order.end();
    };
    Control* objects[] = {&main().Image2, &main().Image3, &main().Image6};
    for (Control* object : objects)
        EXPECT_TRUE(inOrder(*object)) << object->name;
    // At school the school's picture lies over the room.
    main().Image8.visible = true;
    game.host.syncAll();
    for (Control* object : objects)
        EXPECT_FALSE(inOrder(*object)) << object->name;
}

TEST_F(PaceTest, ControlKeysStopSkipAndAClickNeverLeavesFocus)
{
    toMainWindow();
    intoTheTutorial();  // clicks on 继续 all the way
    EXPECT_EQ(focused(), nullptr);
    const int step = main().state.step;
    QElapsedTimer held;
    held.start();
    QTest::keyPress(view("Form4").windowHandle(), Qt::Key_Control);
    EXPECT_TRUE(comfort().play.skipHeld() || skipping());
    // Straight on to =: the point is that the shortcut ends the skip.
    press(Qt::Key_Equal, Qt::ControlModifier);  // a shortcut, not a skip
    EXPECT_FALSE(comfort().play.skipHeld());
    EXPECT_FALSE(skipping());
    // Ctrl alone for a quarter second starts pressing 继续. A busy machine
    // may have stopped this test for that long between the two keys; only
    // when it did not can nothing have been pressed on the way.
    constexpr int skipHoldMs = 250;
    if (held.elapsed() < skipHoldMs) {
        EXPECT_EQ(main().state.step, step);
    }
    QTest::keyRelease(view("Form4").windowHandle(), Qt::Key_Control);
}

TEST_F(PaceTest, SkipStopsAtAQuestionAndAtADisabledContinue)
{
    // Every text is new in this game: skip it all, as a player who chose so.
    settings.edit([](Settings& s) { s.skipUnread = true; });
    toMainWindow();
    holdCtrlUntilSkipStops();
    EXPECT_EQ(main().state.step, 1);  // stopped at 是/否
    EXPECT_TRUE(main().Option1.enabled);

    answerYes();
    QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    holdCtrlUntilSkipStops();
    // Through the tutorial to the room, where 继续 waits for the player.
    EXPECT_FALSE(main().Command17.enabled);
    EXPECT_EQ(main().Text1.text, "(现在干什么呢?)");
}

TEST_F(PaceTest, SkipStopsWhenTheWindowLosesFocus)
{
    toMainWindow();
    intoTheTutorial();
    QTest::keyPress(view("Form4").windowHandle(), Qt::Key_Control);
    ASSERT_TRUE(QTest::qWaitFor([&] { return skipping(); }, 5000));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(skipping());
    const int step = main().state.step;
    QTest::qWait(150);
    EXPECT_EQ(main().state.step, step);
}

TEST_F(PaceTest, AutoPressesContinueAfterTheMessagesDelayAndStopsAtAQuestion)
{
    toMainWindow();
    settings.edit([](Settings& s) { s.autoSpeed = 400; });
    EXPECT_FALSE(view("Form4").autoMarkShown());
    QElapsedTimer clock;
    clock.start();
    press(Qt::Key_A);
    EXPECT_TRUE(game.session().pace().autoOn);
    EXPECT_TRUE(view("Form4").autoMarkShown());
    const int delay = game.session().autoDelayMs(main().Text1.text);
    EXPECT_EQ(main().state.step, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().state.step == 1; }, 10000));
    EXPECT_GE(clock.elapsed(), delay - 1);  // whole milliseconds both
    // At the question auto turns itself off, mark and all.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !game.session().pace().autoOn; }, 10000));
    EXPECT_FALSE(view("Form4").autoMarkShown());
    EXPECT_EQ(main().state.step, 1);

    answerYes();
    QTest::mouseClick(widget<QPushButton>("Form4", "Command17"), Qt::LeftButton);
    const int step = main().state.step;
    press(Qt::Key_A);
    ASSERT_TRUE(QTest::qWaitFor([&] { return main().state.step > step + 1; }, 10000));  // on and on
    press(Qt::Key_A);
    EXPECT_FALSE(game.session().pace().autoOn);
}

// Four texts of the tutorial read, stepped back over, and skipped again:
// skip stops at the first text never read, unless the setting says skip it
// too.
class SkipReadTest : public PaceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SkipReadTest, SkipStopsAtTheFirstTextNeverReadUnlessTheSettingSaysSkipIt)
{
    const bool skipUnread = GetParam();
    settings.edit([skipUnread](Settings& s) { s.skipUnread = skipUnread; });
    toMainWindow();
    intoTheTutorial();
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Return);
    const QString lastRead = panel().trimmed();
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backspace);
    ASSERT_NE(panel().trimmed(), lastRead);
    holdCtrlUntilSkipStops();
    const QStringList texts = history();
    const qsizetype read = texts.lastIndexOf(lastRead);
    ASSERT_GE(read, 0);
    if (skipUnread) {
        EXPECT_GT(texts.size() - read, 2) << "skip went on past the new text";
    } else {
        ASSERT_EQ(texts.size() - read, 2) << "skip stopped at the new text";
        EXPECT_EQ(panel().trimmed(), texts.back());
        EXPECT_TRUE(game.session().history().back().firstReading);
    }
}

INSTANTIATE_TEST_SUITE_P(Setting, SkipReadTest, ::testing::Bool());

TEST(HistoryWindowTest, ShowsTextReadBeforeInGrey)
{
    const std::deque<HistoryEntry> history{{"第一次看到的", true, {}}, {"以前看过的", false, {}}};
    HistoryWindow window(history, 1.0, nullptr);
    EXPECT_EQ(window.textView()->toPlainText(), "第一次看到的\n\n以前看过的");
    const QTextDocument& text = *window.textView()->document();
    const auto colourOf = [&](const QString& words) {
        QTextCursor at = text.find(words);
        EXPECT_FALSE(at.isNull()) << words.toStdString();
        return at.charFormat().foreground().color();
    };
    EXPECT_EQ(colourOf("以前看过的"), HistoryWindow::readTextColor());
    EXPECT_NE(colourOf("第一次看到的"), HistoryWindow::readTextColor());
}

TEST_F(PaceTest, HistoryHoldsWhatThePanelSaidAndOpensFromTheKeysAndTheWheel)
{
    QStringList heard;
    const auto listening = game.host.panelText.connect(
        [&](WindowView&, const QString& text) { heard << text.trimmed(); });
    toMainWindow();
    intoTheTutorial();
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Return);
    ASSERT_GE(heard.size(), 5);
    EXPECT_EQ(heard.front(), "请单击右方<继续>按钮来开始游戏!");  // the first text too
    EXPECT_EQ(history(), heard);

    // Each way in, and each way out.
    struct Way {
        const char* name;
        std::function<void()> open;
        Qt::Key close;
    };
    auto* panel = view("Form4").messagePanel();
    ASSERT_NE(panel, nullptr);
    const Way ways[] = {
        {"PageUp", [&] { press(Qt::Key_PageUp); }, Qt::Key_Escape},
        {"H", [&] { press(Qt::Key_H); }, Qt::Key_H},
        {"wheel",
         [&] {
             const QPoint centre = panel->viewport()->rect().center();
             QWheelEvent wheel(centre, panel->viewport()->mapToGlobal(centre), {}, QPoint(0, 120),
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(panel->viewport(), &wheel);
         },
         Qt::Key_Escape},
    };
    for (const Way& way : ways) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            auto* window = dynamic_cast<HistoryWindow*>(QApplication::activeModalWidget());
            ASSERT_NE(window, nullptr) << way.name;
            seen = true;
            EXPECT_EQ(window->textView()->toPlainText(), history().join("\n\n"));
            EXPECT_TRUE(window->textView()->isReadOnly());
            const QScrollBar* bar = window->textView()->verticalScrollBar();
            EXPECT_EQ(bar->value(), bar->maximum()) << way.name;  // the newest in sight
            QTest::keyClick(window, way.close);
            if (QApplication::activeModalWidget() == window) {
                ADD_FAILURE() << way.name << " did not close the history";
                window->reject();
            }
        });
        way.open();
        EXPECT_TRUE(seen) << way.name;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << way.name;
    }
}

TEST(HistoryWindowTest, GameTimersHoldTheirTicksWhileItIsOpen)
{
    testing::TickerGame game;
    testing::TickerForm& form = game.form();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ticks > 0; }, 5000));
    QTimer::singleShot(300, [] {
        if (QWidget* window = QApplication::activeModalWidget())
            window->close();
    });
    const int before = form.ticks;
    HistoryWindow history({}, 1.0, game.host.viewFor("Ticker"));
    game.host.modal([&] { return history.exec(); });
    EXPECT_EQ(form.ticks, before);  // not one tick while it was open
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.ticks > before; }, 5000));  // and on afterwards
}

}  // namespace
}  // namespace kite
