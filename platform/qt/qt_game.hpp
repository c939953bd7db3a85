#pragma once
// The game on the Qt platform: the windows, the host that shows them, and the
// platform services. The windows come from the caller, so the view knows no
// game; tests may hand in scripted services instead.

#include "platform/application.hpp"
#include "platform/qt/clock_random.hpp"
#include "platform/qt/qt_host.hpp"
#include "platform/qt/qt_input_box.hpp"

#include <memory>

class QApplication;

namespace kite {

class QtMedia;

// Font, names and quitting rules of the Qt application.
void setUpApplication(QApplication& application);

class QtGame {
public:
    struct Services {
        Random* random = nullptr;
        InputBox* inputBox = nullptr;
        Media* media = nullptr;
    };
    explicit QtGame(WindowFactory windows);
    QtGame(WindowFactory windows, Services services);
    ~QtGame();

    // Shows the first window.
    void start();

    QtHost host;
    Application& app() { return *app_; }
    // The real media back ends; null when the services brought their own.
    QtMedia* qtMedia() const { return qtMedia_; }

private:
    ClockRandom clockRandom_;
    QtInputBox inputBox_{host};
    std::unique_ptr<Media> media_;
    QtMedia* qtMedia_ = nullptr;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<Application> app_;
};

}  // namespace kite
