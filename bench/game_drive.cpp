// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the real Qt game the way a player would and prints what it costs,
// one "key=value" line each, for the benchmark harness:
//   game_drive memory [SOUNDFONT]
//                       resident memory at the startup window and in the
//                       room with the music playing (after the tutorial),
//                       with the soundfont the game finds or SOUNDFONT;
//                       the time from a click
//                       on 开始游戏 to the name box on screen, and from the
//                       box's OK to the main window's first frame
//   game_drive timers   when the ticks of a study week arrive
//   game_drive scale    from a change of scale or of fullscreen to the main
//                       window's next frame
//   game_drive credits  how many ticks of the credits' strips are lost in
//                       SECONDS (default 60) seconds

#include "desktop/comfort.hpp"
#include "desktop/qt_game.hpp"
#include "game/windows.hpp"
#include "tests/support/own_process.hpp"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kite {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

using test::mapped;
using test::residentKilobytes;

// Sees every event before its receiver: when each window first painted
// (noted once the paint has reached the screen) and when each timer ticked.
class Recorder : public QObject {
public:
    struct Tick {
        const QObject* timer;
        int interval;
        Clock::time_point at;
    };

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Timer) {
            if (auto* timer = qobject_cast<QTimer*>(watched))
                ticks.push_back({timer, timer->interval(), Clock::now()});
        } else if (event->type() == QEvent::Paint) {
            // Any widget of the window: a window covered by an opaque
            // child of its own gets no paint event itself.
            auto* widget = qobject_cast<QWidget*>(watched);
            QWidget* window = widget ? widget->window() : nullptr;
            if (window && !framePending_) {
                // One paint pass paints every widget that changed; the
                // timer runs once it is over.
                framePending_ = true;
                QTimer::singleShot(0, this, [this] {
                    framePending_ = false;
                    frames.push_back(Clock::now());
                });
            }
            if (window && !painted_.contains(window)) {
                painted_[window] = {};
                // A later window may be given the same address.
                connect(window, &QObject::destroyed, this,
                        [this, window] { painted_.erase(window); });
                QPointer<QWidget> guard(window);
                QTimer::singleShot(0, this, [this, window, guard] {
                    painted_[window] = Clock::now();
                    if (guard && onFirstFrame)
                        onFirstFrame(guard);
                });
            }
        }
        return false;
    }

    std::optional<Clock::time_point> firstFrame(const QWidget* window) const
    {
        const auto it = painted_.find(window);
        if (it == painted_.end() || it->second == Clock::time_point{})
            return std::nullopt;
        return it->second;
    }

    // The first frame that reached the screen after a moment.
    std::optional<Clock::time_point> frameAfter(Clock::time_point moment) const
    {
        for (const Clock::time_point frame : frames)
            if (frame > moment)
                return frame;
        return std::nullopt;
    }

    std::function<void(QWidget*)> onFirstFrame;
    std::vector<Tick> ticks;
    std::vector<Clock::time_point> frames;

private:
    std::map<const QWidget*, Clock::time_point> painted_;
    bool framePending_ = false;
};

bool waitFor(const std::function<bool()>& done, int limitMs)
{
    const auto until = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
        if (Clock::now() > until)
            return false;
        QTest::qWait(5);
    }
    return true;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "game_drive: %s\n", what);
    std::exit(1);
}

// The music's soundfont, when the command line names one: the soundfonts
// differ in size by twenty times, and so does what the room costs.
std::filesystem::path chosenSoundFont;

class Player {
public:
    Player()
    {
        qApp->installEventFilter(&recorder);
        recorder.onFirstFrame = [this](QWidget* window) { answer(window); };
        // The windows at their design size, as beside the bare window.
        game.comfort().display.setScalePercent(100);
        game.start();
    }

    WindowView* view(const char* form) { return game.host.viewFor(form); }

    void waitForFrame(const char* form)
    {
        if (!waitFor([&] { return view(form) && recorder.firstFrame(view(form)); }, 30000))
            fail("a window never painted");
    }

    bool clickable(const char* form, const char* control)
    {
        WindowView* v = view(form);
        if (!v)
            return false;
        const Control* c = v->form().find(control);
        QWidget* widget = c ? v->widgetFor(*c) : nullptr;
        return widget && widget->isVisible() && widget->isEnabled();
    }

    void click(const char* form, const char* control)
    {
        if (!clickable(form, control))
            fail("a control to click is missing or disabled");
        WindowView* v = view(form);
        QWidget* widget = v->widgetFor(*v->form().find(control));
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // Through the two start windows and the name box to the room, where the
    // music starts. Notes the two waits a player sees on the way.
    void toTheRoom(double* nameBoxMs = nullptr, double* mainWindowMs = nullptr)
    {
        waitForFrame("Form1");
        click("Form1", "Command1");
        waitForFrame("Form2");
        const auto clicked = Clock::now();
        click("Form2", "Command1");
        waitForFrame("Form4");
        if (nameBoxMs)
            *nameBoxMs = msSince(clicked, boxShown_);
        if (mainWindowMs)
            *mainWindowMs = msSince(okPressed_, *recorder.firstFrame(view("Form4")));
    }

    // Presses 继续 to the tutorial's end, where the music starts.
    void throughTheTutorial()
    {
        for (int press = 0; press < 40 && clickable("Form4", "Command17"); ++press) {
            click("Form4", "Command17");
            QTest::qWait(10);
        }
        if (!clickable("Form4", "Command3"))
            fail("the tutorial did not end where school can be chosen");
    }

    Recorder recorder;
    QtGame game{gameDesign(), QtGame::Services{.mediaModule = KITE_MEDIA_MODULE}, chosenSoundFont};

private:
    // A player answers the name box, and reads and closes any message.
    void answer(QWidget* window)
    {
        if (auto* box = qobject_cast<QInputDialog*>(window)) {
            boxShown_ = Clock::now();
            // No player types a name in less than a second.
            QTimer::singleShot(1000, box, [this, box] {
                box->setTextValue("小明");
                okPressed_ = Clock::now();
                box->accept();
            });
        } else if (auto* message = qobject_cast<QMessageBox*>(window)) {
            std::fprintf(stderr, "game_drive: message: %s\n", qPrintable(message->text()));
            message->accept();
        }
    }

    Clock::time_point boxShown_;
    Clock::time_point okPressed_;
};

void print(const char* key, double value)
{
    std::printf("%s=%.3f\n", key, value);
}

int memory()
{
    Player player;
    player.waitForFrame("Form1");
    QTest::qWait(500);
    print("startup_rss_kb", static_cast<double>(residentKilobytes()));
    double nameBoxMs = 0;
    double mainWindowMs = 0;
    player.toTheRoom(&nameBoxMs, &mainWindowMs);
    print("name_box_ms", nameBoxMs);
    print("main_window_ms", mainWindowMs);
    player.throughTheTutorial();
    // Long enough for the music to be loaded and playing.
    QTest::qWait(2000);
    print("room_rss_kb", static_cast<double>(residentKilobytes()));
    // The music really plays from the media back end in the room.
    print("room_synthesizer_mapped", mapped("libfluidsynth") ? 1 : 0);
    return 0;
}

// From a change of scale, or the switch to fullscreen and back, to the main
// window's next frame, drawn afresh at its new size.
int rescale()
{
    Player player;
    player.toTheRoom();
    QTest::qWait(500);
    DisplayScale& display = player.game.comfort().display;
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"scale_150_ms", [&] { display.setScalePercent(150); }},
        {"scale_200_ms", [&] { display.setScalePercent(200); }},
        {"scale_100_ms", [&] { display.setScalePercent(100); }},
        {"fullscreen_on_ms", [&] { display.setFullscreen(true); }},
        {"fullscreen_off_ms", [&] { display.setFullscreen(false); }},
    };
    for (const auto& [key, change] : changes) {
        const auto changed = Clock::now();
        change();
        if (!waitFor([&] { return player.recorder.frameAfter(changed).has_value(); }, 10000))
            fail("the main window did not paint after a change of scale");
        print(key, msSince(changed, *player.recorder.frameAfter(changed)));
        QTest::qWait(300);
    }
    return 0;
}

// Largest distance of the study week's ticks from 1000 ms apart.
int timers()
{
    Player player;
    player.toTheRoom();
    player.throughTheTutorial();
    player.click("Form4", "Command3");
    player.click("Form4", "Command9");

    player.recorder.ticks.clear();
    const auto week = Clock::now();
    // A week is five or six ticks; it is over when the buttons come back.
    waitFor(
        [&] { return player.clickable("Form4", "Command1") && msSince(week, Clock::now()) > 1500; },
        15000);
    // Each day of the week is a timer of its own, started by the day before.
    std::optional<Clock::time_point> last;
    double worst = 0;
    int intervals = 0;
    for (const Recorder::Tick& tick : player.recorder.ticks) {
        if (tick.interval != 1000)
            continue;
        if (last) {
            worst = std::max(worst, std::abs(msSince(*last, tick.at) - 1000.0));
            ++intervals;
        }
        last = tick.at;
    }
    if (intervals == 0)
        fail("the study week never ticked");
    print("week_intervals", intervals);
    print("week_worst_error_ms", worst);
    return 0;
}

// Ticks of the 10 ms strips that never came: a gap of n periods means n - 1
// ticks lost.
int credits(int seconds)
{
    Player player;
    player.waitForFrame("Form1");
    // The credits come at the end of a game, long after the first window.
    QTest::qWait(500);
    player.game.app().show("Form6");
    player.game.app().close(*player.game.app().find("Form1"));
    player.game.host.syncAll();
    player.waitForFrame("Form6");
    player.recorder.ticks.clear();
    QTest::qWait(seconds * 1000);
    std::map<const QObject*, Clock::time_point> last;
    long received = 0;
    long lost = 0;
    for (const Recorder::Tick& tick : player.recorder.ticks) {
        if (tick.interval != 10)
            continue;
        ++received;
        const auto before = last.find(tick.timer);
        if (before != last.end()) {
            const long periods = std::lround(msSince(before->second, tick.at) / 10.0);
            lost += std::max(0L, periods - 1);
        }
        last[tick.timer] = tick.at;
    }
    print("credits_seconds", seconds);
    print("credits_ticks", static_cast<double>(received));
    print("credits_lost_ticks", static_cast<double>(lost));
    return 0;
}

}  // namespace
}  // namespace kite

int main(int argc, char* argv[])
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication application(argc, argv);
    kite::setUpApplication(application);
    const QString mode = argc > 1 ? QString(argv[1]) : QString();
    if (mode == "memory") {
        if (argc > 2)
            kite::chosenSoundFont = argv[2];
        return kite::memory();
    }
    if (mode == "timers")
        return kite::timers();
    if (mode == "scale")
        return kite::rescale();
    if (mode == "credits")
        return kite::credits(argc > 2 ? std::atoi(argv[2]) : 60);
    std::fprintf(stderr,
                 "usage: game_drive memory [SOUNDFONT] | timers | scale | credits [SECONDS]\n");
    return 2;
}
