#pragma once
// Shows the game's windows with Qt: one WindowView per open window, QTimers
// for the model's timers, modal message boxes. After every event that
// reaches the game it brings every view up to date.

#include "platform/application.hpp"
#include "platform/host.hpp"
#include "platform/qt/window_view.hpp"

#include <QPointer>

#include <map>
#include <memory>
#include <utility>

class QTimer;

namespace kite {

class QtHost : public Host {
public:
    QtHost() = default;
    ~QtHost() override;
    QtHost(const QtHost&) = delete;
    QtHost& operator=(const QtHost&) = delete;

    // The application is built with this host, so it is attached afterwards.
    void attach(Application& app) { app_ = &app; }

    void windowShown(Form& form) override;
    void windowClosed(Form& form) override;
    void syncBeforeModal() override { syncAll(); }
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

    void syncAll();
    WindowView* viewFor(std::string_view formName) const;

private:
    void click(Form& form, Control& control);
    void key(Form& form, int keyCode);
    void closeBox(Form& form);
    void tick(int formSerial, int controlIndex);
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
};

}  // namespace kite
