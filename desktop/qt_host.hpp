// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows the game's windows with Qt: one WindowView per open window, QTimers
// for the model's timers, modal message boxes, all at one scale, windowed or
// fullscreen. After every event that reaches the game it brings every view
// up to date. What the game never sees (keys it has no use for, the message
// panel's new text) goes out to the features around the game as events.

#include "desktop/view_actions.hpp"
#include "desktop/window_view.hpp"
#include "platform/application.hpp"
#include "platform/host.hpp"
#include "platform/signal.hpp"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QKeyEvent;
class QTimer;

namespace kite {

class FrameWatch;
class StepKeeper;

// A key pressed or released in a game window that the game itself has no
// use for. The first feature that uses it marks it taken; the rest leave it.
struct KeyStroke {
    QKeyEvent& event;
    bool pressed;
    bool taken = false;
};

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The application is built with this host, so it is attached afterwards.
    void attach(Application& app);
    Application* app() const { return app_; }

    void windowShown(Form& form) override;
    void windowClosed(Form& form) override;
    void syncBeforeModal() override;
    void messageBox(std::string_view text) override;
    long long nativeHandle(const Form& form) override;

    // Runs a modal box: while one is open, game timers hold their ticks.
    template <typename Show>
    auto modal(Show show)
    {
        ++modalDepth_;
        auto result = show();
        --modalDepth_;
        return result;
    }

    bool modalOpen() const { return modalDepth_ > 0; }

    void syncAll();
    WindowView* viewFor(std::string_view formName) const;
    std::vector<WindowView*> views() const;
    // Whether the window is one of the game's windows this host shows.
    bool showsGame(const QWidget& window) const;

    // Every window, open and to come, at `scale` (1.0 = 100%) when windowed,
    // or fullscreen.
    void setDisplay(double scale, bool fullscreen);
    // The scale the windows are shown at now (fullscreen: the one that fits).
    double shownScale() const;
    // Message and input boxes: their text at the windows' scale.
    void fitDialog(QWidget& dialog) const;

    // The one route of the keys the game's windows leave unused, in the
    // order the features connected.
    Signal<WindowView&, KeyStroke&> keys;
    // The player's actions from the keys pressed in the game's windows and
    // from the other devices, each to the handler of the feature that owns it.
    ViewActions actions{[this](const QWidget& window) { return showsGame(window); }};
    // Every new text of the message panel, as the game tells it.
    Signal<WindowView&, const QString&> panelText;
    // A game window became active or stopped being so.
    Signal<WindowView&, bool> activation;
    // The wheel turned up over the message panel with nothing above it.
    Signal<WindowView&> panelWheelUp;

    // Called with every click just before it reaches the game.
    void addClickListener(std::function<void(Form& form, Control& control)> listener);
    // Called once the game has handled an event (a click, a key, a close
    // box, a tick), before the views show what it did.
    void addEventListener(std::function<void()> listener);

    // A click of the player's that comes from elsewhere than the mouse,
    // delivered the same way: the listeners, the steps kept, the views
    // brought up to date.
    void playerClick(Form& form, Control& control) { click(form, control); }

    // Whoever takes the player's actions back; null: nobody.
    void keepSteps(StepKeeper* keeper);

private:
    void click(Form& form, Control& control);
    void key(Form& form, int keyCode);
    void closeBox(Form& form);
    void tick(int formSerial, int controlIndex);
    void eventHandled();
    void toldText(const std::string& text);
    template <typename Action>
    void playerAction(Form& form, const Control* control, Action action);
    void syncTimers();
    Form* formBySerial(int serial) const;

    struct TimerEntry {
        QTimer* timer;
        unsigned restarts;
    };

    Application* app_ = nullptr;
    std::map<const Form*, QPointer<WindowView>> views_;
    std::map<std::pair<int, int>, TimerEntry> timers_;
    int modalDepth_ = 0;
    double scale_ = 1.0;
    bool fullscreen_ = false;
    std::vector<std::function<void(Form&, Control&)>> clickListeners_;
    std::vector<std::function<void()>> eventListeners_;
    StepKeeper* steps_ = nullptr;
    Signal<const Moment&>::Connection moments_;
    // Draws the pictures of a window still loading once a box is on screen.
    std::unique_ptr<FrameWatch> preparing_;
};

}  // namespace kite
