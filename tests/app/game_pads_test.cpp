// SPDX-License-Identifier: GPL-3.0-or-later
// A virtual game pad (SDL's virtual joystick, with the buttons in the order
// of SDL's game controller) plays the Qt view under the offscreen platform:
// from the first window to the hero's room with the D-pad, the stick and A,
// and the buttons around the story (auto, steps, settings) do what their
// keys do, by the same handlers and without a key typed.

#include "app/game_pads.hpp"
#include "desktop/accessibility/speech.hpp"
#include "desktop/settings_controller.hpp"
#include "desktop/windows/settings_window.hpp"
#include "tests/desktop/game_view_fixture.hpp"
#include "tests/support/room_fixture.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <SDL.h>

#include <cstdlib>
#include <vector>

namespace kite::testing {
namespace {

class SilentSpeech : public Speech {
public:
    QString unavailableReason() override { return {}; }
    void say(const QString&) override {}
};

// A pad plugged in for the test; SDL sees it as a game controller.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_InitSubSystem(SDL_INIT_JOYSTICK);
        index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index_ >= 0)
            joystick_ = SDL_JoystickOpen(index_);
    }
    ~VirtualPad()
    {
        if (joystick_)
            SDL_JoystickClose(joystick_);
        if (index_ >= 0)
            SDL_JoystickDetachVirtual(index_);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool plugged() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton which, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, which, down ? 1 : 0);
    }
    void stick(double x, double y)
    {
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX,
                                   static_cast<Sint16>(x * 32767));
        SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY,
                                   static_cast<Sint16>(y * 32767));
    }

private:
    int index_ = -1;
    SDL_Joystick* joystick_ = nullptr;
};

// Every key that reaches any widget while it watches.
class KeySpy : public QObject {
public:
    KeySpy() { qApp->installEventFilter(this); }
    std::vector<int> keys;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
            keys.push_back(static_cast<QKeyEvent*>(event)->key());
        return QObject::eventFilter(watched, event);
    }
};

class GamePadsTest : public GameViewFixture {
protected:
    GamePadsTest() { names.answer("小明"); }

    void SetUp() override
    {
        ASSERT_TRUE(pads.running()) << "SDL's game controllers start without a display";
        ASSERT_TRUE(pad.plugged()) << SDL_GetError();
        // Looked for twice a second until one is there.
        ASSERT_TRUE(QTest::qWaitFor([this] { return pads.connected() == 1; }, 10000));
    }

    // Waits until the pads have been read once more: what was pressed before
    // has been carried out.
    void read()
    {
        const int before = pads.readings();
        ASSERT_TRUE(QTest::qWaitFor([&] { return pads.readings() > before; }, 10000));
    }
    void press(SDL_GameControllerButton which)
    {
        pad.button(which, true);
        read();
        pad.button(which, false);
        read();
    }
    void lean(double x, double y)
    {
        pad.stick(x, y);
        read();
        pad.stick(0, 0);
        read();
    }
    void activate(const char* form)
    {
        view(form).activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view(form)));
    }
    // Pushes towards the control (with the D-pad or the stick) until it has
    // the focus, as a player looking at it does.
    void focusOn(const char* form, const char* control, bool withStick)
    {
        QWidget* target = widget(form, control);
        ASSERT_NE(target, nullptr);
        for (int tries = 0; tries < 30 && QApplication::focusWidget() != target; ++tries) {
            const PadDirection way = directionTo(target);
            if (withStick) {
                const double x = way == PadDirection::Left    ? -1
                                 : way == PadDirection::Right ? 1
                                                              : 0;
                const double y = way == PadDirection::Up ? -1 : way == PadDirection::Down ? 1 : 0;
                lean(x, y);
            } else {
                push(way);
            }
        }
        ASSERT_EQ(QApplication::focusWidget(), target) << control << " never got the focus";
    }
    static PadDirection directionTo(const QWidget* target)
    {
        const QWidget* now = QApplication::focusWidget();
        if (!now || now == now->window())
            return PadDirection::Down;
        const QPoint from = now->mapTo(now->window(), now->rect().center());
        const QPoint to = target->mapTo(target->window(), target->rect().center());
        const QPoint d = to - from;
        if (std::abs(d.x()) > std::abs(d.y()))
            return d.x() < 0 ? PadDirection::Left : PadDirection::Right;
        return d.y() < 0 ? PadDirection::Up : PadDirection::Down;
    }
    void push(PadDirection way)
    {
        switch (way) {
        case PadDirection::Up: press(SDL_CONTROLLER_BUTTON_DPAD_UP); return;
        case PadDirection::Down: press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); return;
        case PadDirection::Left: press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); return;
        case PadDirection::Right: press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); return;
        }
    }
    std::string said() { return main().Text1.text; }

    WorkFolder folder;
    SilentSpeech speech;
    SettingsController controller{settings, speech, &game.host};
    GamePads pads{game.host.actions};
    VirtualPad pad;
};

TEST_F(GamePadsTest, PlaysFromTheFirstWindowToTheRoom)
{
    activate("Form1");
    focusOn("Form1", "Command1", false);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(game.host.viewFor("Form2"), nullptr) << "A pressed 开始";
    activate("Form2");
    focusOn("Form2", "Command1", true);
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_NE(game.app().find("Form4"), nullptr) << "A pressed 开始游戏";
    activate("Form4");

    // Nothing has the focus: A is 继续.
    press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(said().starts_with("小明 你好!你是否是第一次玩此游戏?")) << said();
    focusOn("Form4", "Option1", false);
    press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(widget<QAbstractButton>("Form4", "Option1")->isChecked()) << "A chose 是";
    // B lets the focus go, so that A goes on with the story again.
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(QApplication::focusWidget(), nullptr);
    for (int step = 0; step < 40 && !main().Command3.enabled; ++step) {
        const std::string before = said();
        press(SDL_CONTROLLER_BUTTON_A);
        ASSERT_NE(said(), before) << "A went on with the story at step " << step;
    }
    EXPECT_TRUE(main().Command3.enabled) << "the hero stands in his room";
    EXPECT_EQ(said(), "(现在干什么呢?)");
}

TEST_F(GamePadsTest, TheDpadGoesToTheNearestControlThatWay)
{
    toMainWindow();
    press(SDL_CONTROLLER_BUTTON_A);
    focusOn("Form4", "Option1", false);
    // 是 and 否 side by side, 继续 below them.
    press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(QApplication::focusWidget(), widget("Form4", "Option2"));
    press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(QApplication::focusWidget(), widget("Form4", "Command17"));
    press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    EXPECT_NE(QApplication::focusWidget(), widget("Form4", "Command17"));
    // Held, the stick goes on moving without being let go: from the message
    // panel over 是 to 否.
    focusOn("Form4", "Text1", false);
    int moves = 0;
    QWidget* last = QApplication::focusWidget();
    pad.stick(1, 0);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            if (QApplication::focusWidget() != last) {
                last = QApplication::focusWidget();
                ++moves;
            }
            return moves >= 2;
        },
        10000))
        << "a held stick moved the focus " << moves << " time(s)";
    pad.stick(0, 0);
    read();
    EXPECT_EQ(last, widget("Form4", "Option2"));
}

TEST_F(GamePadsTest, TheButtonsAroundTheStoryDoWhatTheirKeysDo)
{
    toMainWindow();
    std::vector<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        press(SDL_CONTROLLER_BUTTON_A);
        texts.push_back(said());
    }
    ASSERT_NE(texts[1], texts[2]);

    press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
    EXPECT_EQ(said(), texts[1]) << "the left shoulder steps back";
    press(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(said(), texts[2]) << "the right shoulder steps forward";

    press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_TRUE(game.session().pace().autoOn) << "X turns auto on";
    press(SDL_CONTROLLER_BUTTON_X);
    EXPECT_FALSE(game.session().pace().autoOn) << "and off";

    press(SDL_CONTROLLER_BUTTON_START);
    // The window goes away once closed.
    const QPointer<SettingsWindow> window = controller.settingsWindow();
    ASSERT_NE(window, nullptr) << "Start opens the settings";
    ASSERT_TRUE(window->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    press(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(QTest::qWaitFor([&window] { return !window || !window->isVisible(); }, 10000))
        << "B closes the settings";
}

TEST_F(GamePadsTest, EachButtonReachesItsActionsHandlerWithoutTypingAKey)
{
    toMainWindow();
    struct Button {
        const char* name;
        SDL_GameControllerButton button;
        PlayerAction action;
    };
    // With nothing focused, the D-pad moves along the order Tab follows.
    const Button buttons[] = {
        {"X", SDL_CONTROLLER_BUTTON_X, PlayerAction::Auto},
        {"Y", SDL_CONTROLLER_BUTTON_Y, PlayerAction::History},
        {"left shoulder", SDL_CONTROLLER_BUTTON_LEFTSHOULDER, PlayerAction::StepBack},
        {"right shoulder", SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, PlayerAction::StepForward},
        {"Start", SDL_CONTROLLER_BUTTON_START, PlayerAction::Settings},
        {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN, PlayerAction::NextControl},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP, PlayerAction::PreviousControl},
    };
    std::vector<PlayerAction> done;
    std::vector<QWidget*> windows;
    for (const Button& b : buttons)
        game.host.actions.setHandler(b.action, [&done, &windows, action = b.action](QWidget& w) {
            done.push_back(action);
            windows.push_back(&w);
            return true;
        });
    for (const Button& b : buttons) {
        done.clear();
        windows.clear();
        KeySpy spy;
        press(b.button);
        EXPECT_EQ(done, std::vector{b.action}) << b.name;
        if (!windows.empty()) {
            EXPECT_EQ(windows.front(), &view("Form4")) << b.name << " acts in the window in front";
        }
        EXPECT_EQ(spy.keys, std::vector<int>{}) << b.name << " typed a key";
    }
}

}  // namespace
}  // namespace kite::testing
