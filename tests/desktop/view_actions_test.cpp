// SPDX-License-Identifier: GPL-3.0-or-later
// The window keys of the desktop go through the table of the player's
// actions: each key pressed in a game window reaches the handler of its
// action, whatever control has the focus, and never the game; the owners'
// handlers open the settings, mute and switch fullscreen; Tab passes over
// what lies under another picture; a held key opens a window once; a key
// typed in the name box is typing.

#include "tests/desktop/game_view_fixture.hpp"

#include "desktop/accessibility/speech.hpp"
#include "desktop/qt_input_box.hpp"
#include "desktop/settings_controller.hpp"
#include "desktop/windows/settings_window.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace kite {
namespace {

class SilentSpeech : public Speech {
public:
    QString unavailableReason() override { return {}; }
    void say(const QString&) override {}
};

constexpr PlayerAction windowActions[] = {
    PlayerAction::Settings,        PlayerAction::SaveManager, PlayerAction::Album,
    PlayerAction::Fullscreen,      PlayerAction::Mute,        PlayerAction::NextControl,
    PlayerAction::PreviousControl,
};

class ViewActionsTest : public testing::GameViewFixture {
protected:
    // Keys go to the window as the system delivers them: to the focused
    // control first.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(view("Form4").windowHandle(), key, modifiers);
    }
    // Every window action only tells that it came, and in which window.
    void recordActions()
    {
        for (PlayerAction action : windowActions)
            game.host.actions.setHandler(action, [this, action](QWidget& window) {
                done.push_back(action);
                windows.push_back(&window);
                return true;
            });
    }
    // What the game shows and where it stands: a key that reaches it
    // changes one or the other.
    std::string gameState() { return main().Text1.text + "/" + std::to_string(main().state.step); }
    QWidget* focused() { return view("Form4").focusWidget(); }

    std::vector<PlayerAction> done;
    std::vector<QWidget*> windows;
};

struct WindowKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::optional<PlayerAction> action;  // none: the key is no action's
};

const WindowKey windowKeys[] = {
    {"F1", Qt::Key_F1, Qt::NoModifier, PlayerAction::Settings},
    {"F2", Qt::Key_F2, Qt::NoModifier, PlayerAction::SaveManager},
    {"F4", Qt::Key_F4, Qt::NoModifier, PlayerAction::Album},
    {"F11", Qt::Key_F11, Qt::NoModifier, PlayerAction::Fullscreen},
    {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, PlayerAction::Fullscreen},
    {"Alt+Enter on the keypad", Qt::Key_Enter, Qt::AltModifier | Qt::KeypadModifier,
     PlayerAction::Fullscreen},
    {"M", Qt::Key_M, Qt::NoModifier, PlayerAction::Mute},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, PlayerAction::NextControl},
    {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, PlayerAction::PreviousControl},
    {"Ctrl+F1", Qt::Key_F1, Qt::ControlModifier, std::nullopt},
    {"Shift+F2", Qt::Key_F2, Qt::ShiftModifier, std::nullopt},
    {"Ctrl+M", Qt::Key_M, Qt::ControlModifier, std::nullopt},
    {"Meta+F4", Qt::Key_F4, Qt::MetaModifier, std::nullopt},
    {"Shift+M", Qt::Key_M, Qt::ShiftModifier, std::nullopt},
};

TEST_F(ViewActionsTest, EachWindowKeyReachesItsActionWhateverHasTheFocusAndNeverTheGame)
{
    toMainWindow();
    recordActions();
    auto* text = view("Form4").messagePanel();
    QWidget* focusedControls[] = {nullptr, widget("Form4", "Command17"), text};
    for (QWidget* control : focusedControls) {
        for (const WindowKey& k : windowKeys) {
            if (control)
                view("Form4").focusControl(control);
            else if (focused())
                focused()->clearFocus();
            const std::string before = gameState();
            done.clear();
            windows.clear();
            press(k.key, k.modifiers);
            const std::vector<PlayerAction> expected = k.action ? std::vector{*k.action}
                                                                : std::vector<PlayerAction>{};
            const std::string where = control ? control->objectName().toStdString() : "nothing";
            EXPECT_EQ(done, expected) << k.name << " with the focus on " << where;
            if (!windows.empty()) {
                EXPECT_EQ(windows.front(), &view("Form4")) << k.name;
            }
            EXPECT_EQ(gameState(), before) << k.name << " reached the game";
        }
    }
}

TEST_F(ViewActionsTest, TheOwnersOpenTheSettingsMuteAndSwitchFullscreen)
{
    toMainWindow();
    SilentSpeech speech;
    SettingsController controller{settings, speech, &game.host};
    const std::string before = gameState();

    press(Qt::Key_F1);
    ASSERT_NE(controller.settingsWindow(), nullptr);
    EXPECT_TRUE(controller.settingsWindow()->isVisible());
    controller.settingsWindow()->close();
    view("Form4").activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view("Form4")));

    struct Toggle {
        const char* name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool Settings::*setting;
    };
    const Toggle toggles[] = {
        {"M", Qt::Key_M, Qt::NoModifier, &Settings::muted},
        {"F11", Qt::Key_F11, Qt::NoModifier, &Settings::fullscreen},
        {"Alt+Enter", Qt::Key_Return, Qt::AltModifier, &Settings::fullscreen},
    };
    for (const Toggle& t : toggles) {
        const bool was = settings.current().*t.setting;
        press(t.key, t.modifiers);
        EXPECT_EQ(settings.current().*t.setting, !was) << t.name;
        EXPECT_EQ(store.kept().*t.setting, !was) << t.name << " is kept";
        press(t.key, t.modifiers);
        EXPECT_EQ(settings.current().*t.setting, was) << t.name << " again";
    }
    EXPECT_EQ(comfort().display.isFullscreen(), settings.current().fullscreen);
    EXPECT_EQ(gameState(), before);

    // Gone with its owner, the action is nobody's: the key does nothing.
    game.host.actions.setHandler(PlayerAction::Mute, {});
    press(Qt::Key_M);
    EXPECT_FALSE(settings.current().muted);
}

TEST_F(ViewActionsTest, TabAndShiftTabGoRoundTheControlsInSightOnly)
{
    toMainWindow();
    // The hero in his room, then the school's picture over it: the room's
    // objects are under it, out of sight.
    for (int i = 0; i < 80 && !main().Command3.enabled; ++i) {
        if (main().Option1.enabled && !main().Option1.value && !main().Option2.value)
            QTest::mouseClick(widget("Form4", "Option1"), Qt::LeftButton, {}, QPoint(6, 6));
        press(Qt::Key_Space);
    }
    ASSERT_TRUE(main().Command3.enabled) << "the hero is in his room";
    main().Image8.visible = true;
    game.host.syncAll();
    const std::vector<QWidget*> order = view("Form4").focusOrder();
    ASSERT_GE(order.size(), 2u);
    const QWidget* bed = view("Form4").widgetFor(main().Image6);
    EXPECT_EQ(std::find(order.begin(), order.end(), bed), order.end());

    if (QWidget* w = focused())
        w->clearFocus();
    for (std::size_t i = 0; i <= order.size(); ++i) {
        press(Qt::Key_Tab);
        EXPECT_EQ(focused(), order[i % order.size()]) << "Tab " << i + 1;
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(focused(), order[(order.size() - i - 1) % order.size()]) << "Shift+Tab " << i;
    }
}

TEST_F(ViewActionsTest, AHeldKeyOpensAWindowOnceButGoesOnMovingTheFocus)
{
    toMainWindow();
    recordActions();
    struct Held {
        const char* name;
        Qt::Key key;
        std::vector<PlayerAction> expected;
    };
    const Held keys[] = {
        {"F1", Qt::Key_F1, {}}, {"F2", Qt::Key_F2, {}},
        {"F4", Qt::Key_F4, {}}, {"F11", Qt::Key_F11, {}},
        {"M", Qt::Key_M, {}},   {"Tab", Qt::Key_Tab, {PlayerAction::NextControl}},
    };
    for (const Held& k : keys) {
        done.clear();
        const std::string before = gameState();
        QKeyEvent repeated(QEvent::KeyPress, k.key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(&view("Form4"), &repeated);
        EXPECT_EQ(done, k.expected) << k.name << " held";
        EXPECT_EQ(gameState(), before);
    }
}

TEST_F(ViewActionsTest, KeysTypedInTheNameBoxAreTyping)
{
    toMainWindow();
    recordActions();
    QtInputBox box(game.host);
    QString typed;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the name box is open";
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        auto* line = dialog->findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr);
        for (const WindowKey& k : windowKeys)
            // Enter on the keypad is the box's OK, Alt held or not.
            if (k.key != Qt::Key_Tab && k.key != Qt::Key_Backtab &&
                !(k.modifiers & Qt::KeypadModifier))
                QTest::keyClick(line, k.key, k.modifiers);
        typed = line->text();
        // Tab goes on to the box's buttons, as in any window.
        QTest::keyClick(line, Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), line);
        dialog->accept();
    });
    const std::string answer = box.ask("纸鸢时光3.0", "你的名字", "");
    // M and Shift+M are letters of the name; Ctrl+M is not.
    EXPECT_EQ(typed.toLower(), "mm");
    EXPECT_EQ(answer, typed.toStdString());
    EXPECT_EQ(done, std::vector<PlayerAction>{});
    EXPECT_FALSE(settings.current().muted);
}

}  // namespace
}  // namespace kite
