// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open windows and the rules for showing and closing them. Showing a
// window that is not open creates it from its design state and runs its load;
// closing one unloads it; when none is left the program ends.

#include "platform/form.hpp"
#include "platform/moments.hpp"
#include "platform/platform.hpp"
#include "platform/signal.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kite {

class Application;
using WindowFactory = std::function<std::unique_ptr<Form>(std::string_view name, Application&)>;

// The game as a whole, as a platform needs it before any window is open.
struct GameDesign {
    WindowFactory makeWindow;
    std::string firstWindow;  // the window the game opens with
    std::string title;        // the program's name, as the desktop shows it
    // The size at 100%, in twips, of the window the game is played in: the
    // default display scale is the one that suits it.
    int mainWidth = 0;
    int mainHeight = 0;
};

class Application {
public:
    Application(Platform& platform, WindowFactory factory);
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    ~Application();

    Platform& platform;

    // The moments of the story, as they happen: told by the windows and by
    // the application itself (windows opened and closed, message boxes).
    Signal<const Moment&> moments;
    void announce(Moment moment);
    // The platform's message box, told as a moment before it opens, so that
    // a listener may stop whatever runs on its own first.
    void messageBox(std::string_view text);

    // Shows the first window.
    void start(std::string_view firstWindow);
    // Shows a window, creating and loading it if it is not open. Returns
    // nullptr for a name no window has.
    Form* show(std::string_view name);
    // Unloads and closes an open window.
    void close(Form& form);

    Form* find(std::string_view name) const;
    std::vector<Form*> openWindows() const;
    bool ended() const { return started_ && open_.empty(); }

    // Events from the host. Each runs one handler to its end.
    void click(Form& form, Control& control);
    void key(Form& form, int keyCode);
    void closeBox(Form& form);
    void tick(Form& form, Control& timer);

private:
    template <typename Action>
    void event(Action action);
    void announceChanges();

    WindowFactory factory_;
    std::vector<std::unique_ptr<Form>> open_;
    std::vector<std::unique_ptr<Form>> closed_;  // freed when the event ends
    int depth_ = 0;
    int nextSerial_ = 1;
    bool started_ = false;
};

}  // namespace kite
