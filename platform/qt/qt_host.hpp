#pragma once
// Shows the game's windows with Qt: one WindowView per open window, QTimers
// for the model's timers, modal message boxes. After every event that
// reaches the game it brings every view up to date.

#include "platform/application.hpp"
#include "platform/host.hpp"
#include "platform/qt/comfort.hpp"
#include "platform/qt/window_view.hpp"

#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QTimer;

namespace kite {

class FrameWatch;
class StepKeeper;

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The application is built with this host, so it is attached afterwards.
    void attach(Application& app) { app_ = &app; }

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

    // Scale, fullscreen, skip, auto and the message history.
    Comfort& comfort() { return comfort_; }
    // Called with every new text of the message panel, once it shows it.
    void addPanelTextListener(std::function<void(const QString& text)> listener);
    // Called for every game window once its view exists, before it shows.
    void addViewListener(std::function<void(WindowView& view)> listener);

    // Whoever takes the player's actions back; null: nobody.
    void keepSteps(StepKeeper* keeper);
    // Steps the window back over the player's last action, or forward
    // again; false when there is no step or a box is open.
    bool stepBack(WindowView& view);
    bool stepForward(WindowView& view);

private:
    void click(Form& form, Control& control);
    void key(Form& form, int keyCode);
    void closeBox(Form& form);
    void tick(int formSerial, int controlIndex);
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
    std::vector<std::function<void(const QString&)>> panelTextListeners_;
    std::vector<std::function<void(WindowView&)>> viewListeners_;
    StepKeeper* steps_ = nullptr;
    Comfort comfort_{*this};
    // Draws the pictures of a window still loading once a box is on screen.
    std::unique_ptr<FrameWatch> preparing_;
};

}  // namespace kite
